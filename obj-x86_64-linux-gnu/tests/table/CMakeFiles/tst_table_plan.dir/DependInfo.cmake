
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/tests/table/tst_table_plan.cpp" "tests/table/CMakeFiles/tst_table_plan.dir/tst_table_plan.cpp.o" "gcc" "tests/table/CMakeFiles/tst_table_plan.dir/tst_table_plan.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/tests/table/tst_table_plan_autogen/mocs_compilation.cpp" "tests/table/CMakeFiles/tst_table_plan.dir/tst_table_plan_autogen/mocs_compilation.cpp.o" "gcc" "tests/table/CMakeFiles/tst_table_plan.dir/tst_table_plan_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
