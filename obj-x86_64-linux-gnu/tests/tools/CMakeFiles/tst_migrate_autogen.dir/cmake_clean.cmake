file(REMOVE_RECURSE
  "CMakeFiles/tst_migrate_autogen"
  "tst_migrate_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_migrate_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
