file(REMOVE_RECURSE
  "CMakeFiles/tst_preview_table_autogen"
  "tst_preview_table_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_preview_table_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
