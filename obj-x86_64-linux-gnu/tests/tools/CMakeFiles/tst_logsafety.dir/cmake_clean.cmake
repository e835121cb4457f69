file(REMOVE_RECURSE
  "../../tests-bin/tst_logsafety"
  "../../tests-bin/tst_logsafety.pdb"
  "CMakeFiles/tst_logsafety_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_logsafety_autogen.dir/ParseCache.txt"
  "tst_logsafety_autogen"
  "CMakeFiles/tst_logsafety.dir/tst_logsafety.cpp.o"
  "CMakeFiles/tst_logsafety.dir/tst_logsafety.cpp.o.d"
  "CMakeFiles/tst_logsafety.dir/tst_logsafety_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_logsafety.dir/tst_logsafety_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_logsafety.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
