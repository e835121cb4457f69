file(REMOVE_RECURSE
  "CMakeFiles/tallyport_tablelayout_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_tablelayout_autogen.dir/ParseCache.txt"
  "tallyport_tablelayout_autogen"
  "CMakeFiles/tallyport_tablelayout.dir/PagePlan.cpp.o"
  "CMakeFiles/tallyport_tablelayout.dir/PagePlan.cpp.o.d"
  "CMakeFiles/tallyport_tablelayout.dir/tallyport_tablelayout_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_tablelayout.dir/tallyport_tablelayout_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_tablelayout.a"
  "libtallyport_tablelayout.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_tablelayout.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
