file(REMOVE_RECURSE
  "../../tests-bin/tst_shipmentlist"
  "../../tests-bin/tst_shipmentlist.pdb"
  "CMakeFiles/tst_shipmentlist_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_shipmentlist_autogen.dir/ParseCache.txt"
  "tst_shipmentlist_autogen"
  "CMakeFiles/tst_shipmentlist.dir/tst_shipmentlist.cpp.o"
  "CMakeFiles/tst_shipmentlist.dir/tst_shipmentlist.cpp.o.d"
  "CMakeFiles/tst_shipmentlist.dir/tst_shipmentlist_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_shipmentlist.dir/tst_shipmentlist_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_shipmentlist.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
