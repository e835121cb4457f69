
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/engine/table/preview/PageListModel.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PageListModel.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PageListModel.cpp.o.d"
  "/work/wt-18/printing/engine/table/preview/PageView.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PageView.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PageView.cpp.o.d"
  "/work/wt-18/printing/engine/table/preview/PreviewSeams.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PreviewSeams.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PreviewSeams.cpp.o.d"
  "/work/wt-18/printing/engine/table/preview/PrintPreviewWindow.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PrintPreviewWindow.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PrintPreviewWindow.cpp.o.d"
  "/work/wt-18/printing/engine/table/preview/PrinterOutput.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PrinterOutput.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/PrinterOutput.cpp.o.d"
  "/work/wt-18/printing/engine/table/preview/SystemPrinter.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/SystemPrinter.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/SystemPrinter.cpp.o.d"
  "/work/wt-18/printing/engine/table/preview/TableView.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/TableView.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/TableView.cpp.o.d"
  "/work/wt-18/printing/engine/table/preview/ThumbnailCache.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/ThumbnailCache.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/ThumbnailCache.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/preview/tallyport_tablepreview_autogen/mocs_compilation.cpp" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/tallyport_tablepreview_autogen/mocs_compilation.cpp.o" "gcc" "printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/tallyport_tablepreview_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
