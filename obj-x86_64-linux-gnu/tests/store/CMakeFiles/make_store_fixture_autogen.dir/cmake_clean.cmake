file(REMOVE_RECURSE
  "CMakeFiles/make_store_fixture_autogen"
  "make_store_fixture_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/make_store_fixture_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
