file(REMOVE_RECURSE
  "CMakeFiles/tallyport_formula_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_formula_autogen.dir/ParseCache.txt"
  "tallyport_formula_autogen"
  "CMakeFiles/tallyport_formula.dir/ArithmeticEvaluator.cpp.o"
  "CMakeFiles/tallyport_formula.dir/ArithmeticEvaluator.cpp.o.d"
  "CMakeFiles/tallyport_formula.dir/CustomColumn.cpp.o"
  "CMakeFiles/tallyport_formula.dir/CustomColumn.cpp.o.d"
  "CMakeFiles/tallyport_formula.dir/DecimalText.cpp.o"
  "CMakeFiles/tallyport_formula.dir/DecimalText.cpp.o.d"
  "CMakeFiles/tallyport_formula.dir/FormulaColumnRules.cpp.o"
  "CMakeFiles/tallyport_formula.dir/FormulaColumnRules.cpp.o.d"
  "CMakeFiles/tallyport_formula.dir/FormulaText.cpp.o"
  "CMakeFiles/tallyport_formula.dir/FormulaText.cpp.o.d"
  "CMakeFiles/tallyport_formula.dir/tallyport_formula_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_formula.dir/tallyport_formula_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_formula.a"
  "libtallyport_formula.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_formula.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
