file(REMOVE_RECURSE
  "../../tests-bin/tst_postgresqldriver"
  "../../tests-bin/tst_postgresqldriver.pdb"
  "CMakeFiles/tst_postgresqldriver_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_postgresqldriver_autogen.dir/ParseCache.txt"
  "tst_postgresqldriver_autogen"
  "CMakeFiles/tst_postgresqldriver.dir/tst_postgresqldriver.cpp.o"
  "CMakeFiles/tst_postgresqldriver.dir/tst_postgresqldriver.cpp.o.d"
  "CMakeFiles/tst_postgresqldriver.dir/tst_postgresqldriver_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_postgresqldriver.dir/tst_postgresqldriver_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_postgresqldriver.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
