file(REMOVE_RECURSE
  "../../tests-bin/tst_shipmentstore"
  "../../tests-bin/tst_shipmentstore.pdb"
  "CMakeFiles/tst_shipmentstore_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_shipmentstore_autogen.dir/ParseCache.txt"
  "tst_shipmentstore_autogen"
  "CMakeFiles/tst_shipmentstore.dir/tst_shipmentstore.cpp.o"
  "CMakeFiles/tst_shipmentstore.dir/tst_shipmentstore.cpp.o.d"
  "CMakeFiles/tst_shipmentstore.dir/tst_shipmentstore_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_shipmentstore.dir/tst_shipmentstore_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_shipmentstore.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
