file(REMOVE_RECURSE
  "../bin/tallyport"
  "../bin/tallyport.pdb"
  "CMakeFiles/tallyport_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_autogen.dir/ParseCache.txt"
  "tallyport_autogen"
  "CMakeFiles/tallyport.dir/main.cpp.o"
  "CMakeFiles/tallyport.dir/main.cpp.o.d"
  "CMakeFiles/tallyport.dir/tallyport_autogen/EWIEGA46WW/qrc_program-icon.cpp.o"
  "CMakeFiles/tallyport.dir/tallyport_autogen/EWIEGA46WW/qrc_program-icon.cpp.o.d"
  "CMakeFiles/tallyport.dir/tallyport_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport.dir/tallyport_autogen/mocs_compilation.cpp.o.d"
  "tallyport_autogen/EWIEGA46WW/qrc_program-icon.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
