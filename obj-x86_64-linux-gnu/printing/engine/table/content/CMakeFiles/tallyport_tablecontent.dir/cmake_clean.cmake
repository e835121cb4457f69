file(REMOVE_RECURSE
  "CMakeFiles/tallyport_tablecontent_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_tablecontent_autogen.dir/ParseCache.txt"
  "tallyport_tablecontent_autogen"
  "CMakeFiles/tallyport_tablecontent.dir/GridDataSource.cpp.o"
  "CMakeFiles/tallyport_tablecontent.dir/GridDataSource.cpp.o.d"
  "CMakeFiles/tallyport_tablecontent.dir/PaperSizes.cpp.o"
  "CMakeFiles/tallyport_tablecontent.dir/PaperSizes.cpp.o.d"
  "CMakeFiles/tallyport_tablecontent.dir/TableContent.cpp.o"
  "CMakeFiles/tallyport_tablecontent.dir/TableContent.cpp.o.d"
  "CMakeFiles/tallyport_tablecontent.dir/TableFormat.cpp.o"
  "CMakeFiles/tallyport_tablecontent.dir/TableFormat.cpp.o.d"
  "CMakeFiles/tallyport_tablecontent.dir/TableTemplate.cpp.o"
  "CMakeFiles/tallyport_tablecontent.dir/TableTemplate.cpp.o.d"
  "CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/EWIEGA46WW/qrc_table.cpp.o"
  "CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/EWIEGA46WW/qrc_table.cpp.o.d"
  "CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_tablecontent.dir/tallyport_tablecontent_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_tablecontent.a"
  "libtallyport_tablecontent.pdb"
  "tallyport_tablecontent_autogen/EWIEGA46WW/qrc_table.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_tablecontent.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
