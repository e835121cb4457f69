file(REMOVE_RECURSE
  "../../tests-bin/tst_logbackup"
  "../../tests-bin/tst_logbackup.pdb"
  "CMakeFiles/tst_logbackup_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_logbackup_autogen.dir/ParseCache.txt"
  "tst_logbackup_autogen"
  "CMakeFiles/tst_logbackup.dir/tst_logbackup.cpp.o"
  "CMakeFiles/tst_logbackup.dir/tst_logbackup.cpp.o.d"
  "CMakeFiles/tst_logbackup.dir/tst_logbackup_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_logbackup.dir/tst_logbackup_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_logbackup.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
