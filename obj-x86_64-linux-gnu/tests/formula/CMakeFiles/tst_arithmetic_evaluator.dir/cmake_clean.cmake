file(REMOVE_RECURSE
  "../../tests-bin/tst_arithmetic_evaluator"
  "../../tests-bin/tst_arithmetic_evaluator.pdb"
  "CMakeFiles/tst_arithmetic_evaluator_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_arithmetic_evaluator_autogen.dir/ParseCache.txt"
  "tst_arithmetic_evaluator_autogen"
  "CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator.cpp.o"
  "CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator.cpp.o.d"
  "CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_arithmetic_evaluator.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
