file(REMOVE_RECURSE
  "../../tests-bin/tst_shipmenttexts"
  "../../tests-bin/tst_shipmenttexts.pdb"
  "CMakeFiles/tst_shipmenttexts_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_shipmenttexts_autogen.dir/ParseCache.txt"
  "tst_shipmenttexts_autogen"
  "CMakeFiles/tst_shipmenttexts.dir/tst_shipmenttexts.cpp.o"
  "CMakeFiles/tst_shipmenttexts.dir/tst_shipmenttexts.cpp.o.d"
  "CMakeFiles/tst_shipmenttexts.dir/tst_shipmenttexts_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_shipmenttexts.dir/tst_shipmenttexts_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_shipmenttexts.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
