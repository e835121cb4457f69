file(REMOVE_RECURSE
  "CMakeFiles/tallyport_formuladialogs_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_formuladialogs_autogen.dir/ParseCache.txt"
  "tallyport_formuladialogs_autogen"
  "CMakeFiles/tallyport_formuladialogs.dir/FormulaDialogs.cpp.o"
  "CMakeFiles/tallyport_formuladialogs.dir/FormulaDialogs.cpp.o.d"
  "CMakeFiles/tallyport_formuladialogs.dir/tallyport_formuladialogs_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_formuladialogs.dir/tallyport_formuladialogs_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_formuladialogs.a"
  "libtallyport_formuladialogs.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_formuladialogs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
