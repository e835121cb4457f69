file(REMOVE_RECURSE
  "CMakeFiles/tst_sharedlogdump_autogen"
  "tst_sharedlogdump_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_sharedlogdump_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
