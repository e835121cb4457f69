file(REMOVE_RECURSE
  "CMakeFiles/tallyport_numbertext_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_numbertext_autogen.dir/ParseCache.txt"
  "tallyport_numbertext_autogen"
  "CMakeFiles/tallyport_numbertext.dir/NumberText.cpp.o"
  "CMakeFiles/tallyport_numbertext.dir/NumberText.cpp.o.d"
  "CMakeFiles/tallyport_numbertext.dir/tallyport_numbertext_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_numbertext.dir/tallyport_numbertext_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_numbertext.a"
  "libtallyport_numbertext.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_numbertext.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
