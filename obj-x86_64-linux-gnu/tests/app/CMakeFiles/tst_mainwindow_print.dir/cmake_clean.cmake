file(REMOVE_RECURSE
  "../../tests-bin/tst_mainwindow_print"
  "../../tests-bin/tst_mainwindow_print.pdb"
  "CMakeFiles/tst_mainwindow_print_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_print_autogen.dir/ParseCache.txt"
  "tst_mainwindow_print_autogen"
  "CMakeFiles/tst_mainwindow_print.dir/tst_mainwindow_print.cpp.o"
  "CMakeFiles/tst_mainwindow_print.dir/tst_mainwindow_print.cpp.o.d"
  "CMakeFiles/tst_mainwindow_print.dir/tst_mainwindow_print_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_print.dir/tst_mainwindow_print_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_print.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
