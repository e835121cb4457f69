file(REMOVE_RECURSE
  "../../tests-bin/tst_print_road"
  "../../tests-bin/tst_print_road.pdb"
  "CMakeFiles/tst_print_road_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_print_road_autogen.dir/ParseCache.txt"
  "tst_print_road_autogen"
  "CMakeFiles/tst_print_road.dir/tst_print_road.cpp.o"
  "CMakeFiles/tst_print_road.dir/tst_print_road.cpp.o.d"
  "CMakeFiles/tst_print_road.dir/tst_print_road_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_print_road.dir/tst_print_road_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_print_road.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
