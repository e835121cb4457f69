file(REMOVE_RECURSE
  "../../tests-bin/make_store_fixture"
  "../../tests-bin/make_store_fixture.pdb"
  "CMakeFiles/make_store_fixture_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/make_store_fixture_autogen.dir/ParseCache.txt"
  "make_store_fixture_autogen"
  "CMakeFiles/make_store_fixture.dir/make_store_fixture.cpp.o"
  "CMakeFiles/make_store_fixture.dir/make_store_fixture.cpp.o.d"
  "CMakeFiles/make_store_fixture.dir/make_store_fixture_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/make_store_fixture.dir/make_store_fixture_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_store_fixture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
