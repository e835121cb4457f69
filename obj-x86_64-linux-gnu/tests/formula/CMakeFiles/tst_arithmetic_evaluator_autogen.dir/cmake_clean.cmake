file(REMOVE_RECURSE
  "CMakeFiles/tst_arithmetic_evaluator_autogen"
  "tst_arithmetic_evaluator_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_arithmetic_evaluator_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
