file(REMOVE_RECURSE
  "../bin/tallyport-install"
  "../bin/tallyport-install.pdb"
  "CMakeFiles/tallyport-install_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport-install_autogen.dir/ParseCache.txt"
  "tallyport-install_autogen"
  "CMakeFiles/tallyport-install.dir/install.cpp.o"
  "CMakeFiles/tallyport-install.dir/install.cpp.o.d"
  "CMakeFiles/tallyport-install.dir/tallyport-install_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport-install.dir/tallyport-install_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport-install.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
