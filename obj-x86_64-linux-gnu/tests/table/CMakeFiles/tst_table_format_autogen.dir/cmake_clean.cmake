file(REMOVE_RECURSE
  "CMakeFiles/tst_table_format_autogen"
  "tst_table_format_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_table_format_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
