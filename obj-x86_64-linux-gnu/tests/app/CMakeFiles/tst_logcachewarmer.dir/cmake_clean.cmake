file(REMOVE_RECURSE
  "../../tests-bin/tst_logcachewarmer"
  "../../tests-bin/tst_logcachewarmer.pdb"
  "CMakeFiles/tst_logcachewarmer_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_logcachewarmer_autogen.dir/ParseCache.txt"
  "tst_logcachewarmer_autogen"
  "CMakeFiles/tst_logcachewarmer.dir/tst_logcachewarmer.cpp.o"
  "CMakeFiles/tst_logcachewarmer.dir/tst_logcachewarmer.cpp.o.d"
  "CMakeFiles/tst_logcachewarmer.dir/tst_logcachewarmer_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_logcachewarmer.dir/tst_logcachewarmer_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_logcachewarmer.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
