
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/formula/ArithmeticEvaluator.cpp" "printing/formula/CMakeFiles/tallyport_formula.dir/ArithmeticEvaluator.cpp.o" "gcc" "printing/formula/CMakeFiles/tallyport_formula.dir/ArithmeticEvaluator.cpp.o.d"
  "/work/wt-18/printing/formula/CustomColumn.cpp" "printing/formula/CMakeFiles/tallyport_formula.dir/CustomColumn.cpp.o" "gcc" "printing/formula/CMakeFiles/tallyport_formula.dir/CustomColumn.cpp.o.d"
  "/work/wt-18/printing/formula/DecimalText.cpp" "printing/formula/CMakeFiles/tallyport_formula.dir/DecimalText.cpp.o" "gcc" "printing/formula/CMakeFiles/tallyport_formula.dir/DecimalText.cpp.o.d"
  "/work/wt-18/printing/formula/FormulaColumnRules.cpp" "printing/formula/CMakeFiles/tallyport_formula.dir/FormulaColumnRules.cpp.o" "gcc" "printing/formula/CMakeFiles/tallyport_formula.dir/FormulaColumnRules.cpp.o.d"
  "/work/wt-18/printing/formula/FormulaText.cpp" "printing/formula/CMakeFiles/tallyport_formula.dir/FormulaText.cpp.o" "gcc" "printing/formula/CMakeFiles/tallyport_formula.dir/FormulaText.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/tallyport_formula_autogen/mocs_compilation.cpp" "printing/formula/CMakeFiles/tallyport_formula.dir/tallyport_formula_autogen/mocs_compilation.cpp.o" "gcc" "printing/formula/CMakeFiles/tallyport_formula.dir/tallyport_formula_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
