file(REMOVE_RECURSE
  "CMakeFiles/tallyport_tools_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_tools_autogen.dir/ParseCache.txt"
  "tallyport_tools_autogen"
  "CMakeFiles/tallyport_tools.dir/Installation.cpp.o"
  "CMakeFiles/tallyport_tools.dir/Installation.cpp.o.d"
  "CMakeFiles/tallyport_tools.dir/LogFiles.cpp.o"
  "CMakeFiles/tallyport_tools.dir/LogFiles.cpp.o.d"
  "CMakeFiles/tallyport_tools.dir/LogRestore.cpp.o"
  "CMakeFiles/tallyport_tools.dir/LogRestore.cpp.o.d"
  "CMakeFiles/tallyport_tools.dir/ShipmentLogMigration.cpp.o"
  "CMakeFiles/tallyport_tools.dir/ShipmentLogMigration.cpp.o.d"
  "CMakeFiles/tallyport_tools.dir/tallyport_tools_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_tools.dir/tallyport_tools_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_tools.a"
  "libtallyport_tools.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_tools.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
