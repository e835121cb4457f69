file(REMOVE_RECURSE
  "../../tests-bin/tst_engine_rules"
  "../../tests-bin/tst_engine_rules.pdb"
  "CMakeFiles/tst_engine_rules_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_engine_rules_autogen.dir/ParseCache.txt"
  "tst_engine_rules_autogen"
  "CMakeFiles/tst_engine_rules.dir/tst_engine_rules.cpp.o"
  "CMakeFiles/tst_engine_rules.dir/tst_engine_rules.cpp.o.d"
  "CMakeFiles/tst_engine_rules.dir/tst_engine_rules_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_engine_rules.dir/tst_engine_rules_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_engine_rules.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
