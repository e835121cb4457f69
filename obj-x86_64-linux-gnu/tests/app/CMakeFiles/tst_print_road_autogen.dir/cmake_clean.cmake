file(REMOVE_RECURSE
  "CMakeFiles/tst_print_road_autogen"
  "tst_print_road_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_print_road_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
