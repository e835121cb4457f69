file(REMOVE_RECURSE
  "CMakeFiles/tallyport_engine_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_engine_autogen.dir/ParseCache.txt"
  "tallyport_engine_autogen"
  "CMakeFiles/tallyport_engine.dir/FooterRows.cpp.o"
  "CMakeFiles/tallyport_engine.dir/FooterRows.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/JobPageSetup.cpp.o"
  "CMakeFiles/tallyport_engine.dir/JobPageSetup.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/PageFurniture.cpp.o"
  "CMakeFiles/tallyport_engine.dir/PageFurniture.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/PreviewEngine.cpp.o"
  "CMakeFiles/tallyport_engine.dir/PreviewEngine.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/PreviewProgressWindow.cpp.o"
  "CMakeFiles/tallyport_engine.dir/PreviewProgressWindow.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/PreviewTableBuild.cpp.o"
  "CMakeFiles/tallyport_engine.dir/PreviewTableBuild.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/PrintedRows.cpp.o"
  "CMakeFiles/tallyport_engine.dir/PrintedRows.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/TableColumns.cpp.o"
  "CMakeFiles/tallyport_engine.dir/TableColumns.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/TableStyle.cpp.o"
  "CMakeFiles/tallyport_engine.dir/TableStyle.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/TotalsRow.cpp.o"
  "CMakeFiles/tallyport_engine.dir/TotalsRow.cpp.o.d"
  "CMakeFiles/tallyport_engine.dir/tallyport_engine_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_engine.dir/tallyport_engine_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_engine.a"
  "libtallyport_engine.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_engine.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
