file(REMOVE_RECURSE
  "CMakeFiles/tallyport_tablepreview_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_tablepreview_autogen.dir/ParseCache.txt"
  "tallyport_tablepreview_autogen"
  "CMakeFiles/tallyport_tablepreview.dir/PageListModel.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/PageListModel.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/PageView.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/PageView.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/PreviewSeams.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/PreviewSeams.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/PrintPreviewWindow.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/PrintPreviewWindow.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/PrinterOutput.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/PrinterOutput.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/SystemPrinter.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/SystemPrinter.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/TableView.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/TableView.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/ThumbnailCache.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/ThumbnailCache.cpp.o.d"
  "CMakeFiles/tallyport_tablepreview.dir/tallyport_tablepreview_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_tablepreview.dir/tallyport_tablepreview_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_tablepreview.a"
  "libtallyport_tablepreview.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_tablepreview.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
