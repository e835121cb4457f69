file(REMOVE_RECURSE
  "../../tests-bin/tst_migrate"
  "../../tests-bin/tst_migrate.pdb"
  "CMakeFiles/tst_migrate_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_migrate_autogen.dir/ParseCache.txt"
  "tst_migrate_autogen"
  "CMakeFiles/tst_migrate.dir/tst_migrate.cpp.o"
  "CMakeFiles/tst_migrate.dir/tst_migrate.cpp.o.d"
  "CMakeFiles/tst_migrate.dir/tst_migrate_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_migrate.dir/tst_migrate_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_migrate.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
