file(REMOVE_RECURSE
  "../../tests-bin/tst_formula_cells"
  "../../tests-bin/tst_formula_cells.pdb"
  "CMakeFiles/tst_formula_cells_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_formula_cells_autogen.dir/ParseCache.txt"
  "tst_formula_cells_autogen"
  "CMakeFiles/tst_formula_cells.dir/tst_formula_cells.cpp.o"
  "CMakeFiles/tst_formula_cells.dir/tst_formula_cells.cpp.o.d"
  "CMakeFiles/tst_formula_cells.dir/tst_formula_cells_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_formula_cells.dir/tst_formula_cells_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_formula_cells.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
