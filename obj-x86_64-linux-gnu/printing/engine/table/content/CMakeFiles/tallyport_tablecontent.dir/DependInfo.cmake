
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/engine/table/content/GridDataSource.cpp" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/GridDataSource.cpp.o" "gcc" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/GridDataSource.cpp.o.d"
  "/work/wt-18/printing/engine/table/content/PaperSizes.cpp" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/PaperSizes.cpp.o" "gcc" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/PaperSizes.cpp.o.d"
  "/work/wt-18/printing/engine/table/content/TableContent.cpp" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/TableContent.cpp.o" "gcc" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/TableContent.cpp.o.d"
  "/work/wt-18/printing/engine/table/content/TableFormat.cpp" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/TableFormat.cpp.o" "gcc" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/TableFormat.cpp.o.d"
  "/work/wt-18/printing/engine/table/content/TableTemplate.cpp" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/TableTemplate.cpp.o" "gcc" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/TableTemplate.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/tallyport_tablecontent_autogen/EWIEGA46WW/qrc_table.cpp" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/EWIEGA46WW/qrc_table.cpp.o" "gcc" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/EWIEGA46WW/qrc_table.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/tallyport_tablecontent_autogen/mocs_compilation.cpp" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/mocs_compilation.cpp.o" "gcc" "printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
