file(REMOVE_RECURSE
  "CMakeFiles/tst_shipmenttexts_autogen"
  "tst_shipmenttexts_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_shipmenttexts_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
