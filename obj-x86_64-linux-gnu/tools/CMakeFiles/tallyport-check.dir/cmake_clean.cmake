file(REMOVE_RECURSE
  "../bin/tallyport-check"
  "../bin/tallyport-check.pdb"
  "CMakeFiles/tallyport-check_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport-check_autogen.dir/ParseCache.txt"
  "tallyport-check_autogen"
  "CMakeFiles/tallyport-check.dir/check.cpp.o"
  "CMakeFiles/tallyport-check.dir/check.cpp.o.d"
  "CMakeFiles/tallyport-check.dir/tallyport-check_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport-check.dir/tallyport-check_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport-check.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
