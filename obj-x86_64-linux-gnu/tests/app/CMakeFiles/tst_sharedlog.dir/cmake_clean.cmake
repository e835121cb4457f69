file(REMOVE_RECURSE
  "../../tests-bin/tst_sharedlog"
  "../../tests-bin/tst_sharedlog.pdb"
  "CMakeFiles/tst_sharedlog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_sharedlog_autogen.dir/ParseCache.txt"
  "tst_sharedlog_autogen"
  "CMakeFiles/tst_sharedlog.dir/tst_sharedlog.cpp.o"
  "CMakeFiles/tst_sharedlog.dir/tst_sharedlog.cpp.o.d"
  "CMakeFiles/tst_sharedlog.dir/tst_sharedlog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_sharedlog.dir/tst_sharedlog_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_sharedlog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
