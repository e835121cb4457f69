file(REMOVE_RECURSE
  "CMakeFiles/tst_data_locations_autogen"
  "tst_data_locations_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_data_locations_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
