file(REMOVE_RECURSE
  "../../tests-bin/tst_logbackups"
  "../../tests-bin/tst_logbackups.pdb"
  "CMakeFiles/tst_logbackups_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_logbackups_autogen.dir/ParseCache.txt"
  "tst_logbackups_autogen"
  "CMakeFiles/tst_logbackups.dir/tst_logbackups.cpp.o"
  "CMakeFiles/tst_logbackups.dir/tst_logbackups.cpp.o.d"
  "CMakeFiles/tst_logbackups.dir/tst_logbackups_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_logbackups.dir/tst_logbackups_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_logbackups.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
