file(REMOVE_RECURSE
  "CMakeFiles/tst_shipmentlist_autogen"
  "tst_shipmentlist_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_shipmentlist_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
