
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/engine/FooterRows.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/FooterRows.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/FooterRows.cpp.o.d"
  "/work/wt-18/printing/engine/JobPageSetup.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/JobPageSetup.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/JobPageSetup.cpp.o.d"
  "/work/wt-18/printing/engine/PageFurniture.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/PageFurniture.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/PageFurniture.cpp.o.d"
  "/work/wt-18/printing/engine/PreviewEngine.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/PreviewEngine.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/PreviewEngine.cpp.o.d"
  "/work/wt-18/printing/engine/PreviewProgressWindow.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/PreviewProgressWindow.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/PreviewProgressWindow.cpp.o.d"
  "/work/wt-18/printing/engine/PreviewTableBuild.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/PreviewTableBuild.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/PreviewTableBuild.cpp.o.d"
  "/work/wt-18/printing/engine/PrintedRows.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/PrintedRows.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/PrintedRows.cpp.o.d"
  "/work/wt-18/printing/engine/TableColumns.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/TableColumns.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/TableColumns.cpp.o.d"
  "/work/wt-18/printing/engine/TableStyle.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/TableStyle.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/TableStyle.cpp.o.d"
  "/work/wt-18/printing/engine/TotalsRow.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/TotalsRow.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/TotalsRow.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/tallyport_engine_autogen/mocs_compilation.cpp" "printing/engine/CMakeFiles/tallyport_engine.dir/tallyport_engine_autogen/mocs_compilation.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_engine.dir/tallyport_engine_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/CMakeFiles/tallyport_numbertext.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
