file(REMOVE_RECURSE
  "CMakeFiles/tst_report_list_autogen"
  "tst_report_list_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_report_list_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
