file(REMOVE_RECURSE
  "CMakeFiles/tst_formula_cells_autogen"
  "tst_formula_cells_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_formula_cells_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
