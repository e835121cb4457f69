file(REMOVE_RECURSE
  "../../tests-bin/tst_data_locations"
  "../../tests-bin/tst_data_locations.pdb"
  "CMakeFiles/tst_data_locations_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_data_locations_autogen.dir/ParseCache.txt"
  "tst_data_locations_autogen"
  "CMakeFiles/tst_data_locations.dir/tst_data_locations.cpp.o"
  "CMakeFiles/tst_data_locations.dir/tst_data_locations.cpp.o.d"
  "CMakeFiles/tst_data_locations.dir/tst_data_locations_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_data_locations.dir/tst_data_locations_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_data_locations.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
