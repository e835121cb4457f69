file(REMOVE_RECURSE
  "../../tests-bin/tst_installation"
  "../../tests-bin/tst_installation.pdb"
  "CMakeFiles/tst_installation_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_installation_autogen.dir/ParseCache.txt"
  "tst_installation_autogen"
  "CMakeFiles/tst_installation.dir/tst_installation.cpp.o"
  "CMakeFiles/tst_installation.dir/tst_installation.cpp.o.d"
  "CMakeFiles/tst_installation.dir/tst_installation_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_installation.dir/tst_installation_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_installation.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
