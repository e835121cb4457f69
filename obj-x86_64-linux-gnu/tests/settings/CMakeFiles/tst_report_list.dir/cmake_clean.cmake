file(REMOVE_RECURSE
  "../../tests-bin/tst_report_list"
  "../../tests-bin/tst_report_list.pdb"
  "CMakeFiles/tst_report_list_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_report_list_autogen.dir/ParseCache.txt"
  "tst_report_list_autogen"
  "CMakeFiles/tst_report_list.dir/tst_report_list.cpp.o"
  "CMakeFiles/tst_report_list.dir/tst_report_list.cpp.o.d"
  "CMakeFiles/tst_report_list.dir/tst_report_list_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_report_list.dir/tst_report_list_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_report_list.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
