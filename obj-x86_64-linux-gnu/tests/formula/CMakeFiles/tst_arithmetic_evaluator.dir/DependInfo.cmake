
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/tests/formula/tst_arithmetic_evaluator.cpp" "tests/formula/CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator.cpp.o" "gcc" "tests/formula/CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/tests/formula/tst_arithmetic_evaluator_autogen/mocs_compilation.cpp" "tests/formula/CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator_autogen/mocs_compilation.cpp.o" "gcc" "tests/formula/CMakeFiles/tst_arithmetic_evaluator.dir/tst_arithmetic_evaluator_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
