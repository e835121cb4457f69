
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/engine/table/layout/PagePlan.cpp" "printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/PagePlan.cpp.o" "gcc" "printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/PagePlan.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/layout/tallyport_tablelayout_autogen/mocs_compilation.cpp" "printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/tallyport_tablelayout_autogen/mocs_compilation.cpp.o" "gcc" "printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/tallyport_tablelayout_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
