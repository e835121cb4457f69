file(REMOVE_RECURSE
  "../../tests-bin/tst_mainwindow"
  "../../tests-bin/tst_mainwindow.pdb"
  "CMakeFiles/tst_mainwindow_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_autogen.dir/ParseCache.txt"
  "tst_mainwindow_autogen"
  "CMakeFiles/tst_mainwindow.dir/tst_mainwindow.cpp.o"
  "CMakeFiles/tst_mainwindow.dir/tst_mainwindow.cpp.o.d"
  "CMakeFiles/tst_mainwindow.dir/tst_mainwindow_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow.dir/tst_mainwindow_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
