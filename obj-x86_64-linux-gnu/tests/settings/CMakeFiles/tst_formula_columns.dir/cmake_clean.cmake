file(REMOVE_RECURSE
  "../../tests-bin/tst_formula_columns"
  "../../tests-bin/tst_formula_columns.pdb"
  "CMakeFiles/tst_formula_columns_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_formula_columns_autogen.dir/ParseCache.txt"
  "tst_formula_columns_autogen"
  "CMakeFiles/tst_formula_columns.dir/tst_formula_columns.cpp.o"
  "CMakeFiles/tst_formula_columns.dir/tst_formula_columns.cpp.o.d"
  "CMakeFiles/tst_formula_columns.dir/tst_formula_columns_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_formula_columns.dir/tst_formula_columns_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_formula_columns.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
