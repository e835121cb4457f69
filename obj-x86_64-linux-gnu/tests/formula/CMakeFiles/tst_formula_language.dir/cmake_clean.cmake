file(REMOVE_RECURSE
  "../../tests-bin/tst_formula_language"
  "../../tests-bin/tst_formula_language.pdb"
  "CMakeFiles/tst_formula_language_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_formula_language_autogen.dir/ParseCache.txt"
  "tst_formula_language_autogen"
  "CMakeFiles/tst_formula_language.dir/tst_formula_language.cpp.o"
  "CMakeFiles/tst_formula_language.dir/tst_formula_language.cpp.o.d"
  "CMakeFiles/tst_formula_language.dir/tst_formula_language_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_formula_language.dir/tst_formula_language_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_formula_language.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
