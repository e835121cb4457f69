file(REMOVE_RECURSE
  "../../tests-bin/tst_table_plan"
  "../../tests-bin/tst_table_plan.pdb"
  "CMakeFiles/tst_table_plan_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_table_plan_autogen.dir/ParseCache.txt"
  "tst_table_plan_autogen"
  "CMakeFiles/tst_table_plan.dir/tst_table_plan.cpp.o"
  "CMakeFiles/tst_table_plan.dir/tst_table_plan.cpp.o.d"
  "CMakeFiles/tst_table_plan.dir/tst_table_plan_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_table_plan.dir/tst_table_plan_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_table_plan.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
