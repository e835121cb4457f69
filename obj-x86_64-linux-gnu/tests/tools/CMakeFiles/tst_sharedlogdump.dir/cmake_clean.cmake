file(REMOVE_RECURSE
  "../../tests-bin/tst_sharedlogdump"
  "../../tests-bin/tst_sharedlogdump.pdb"
  "CMakeFiles/tst_sharedlogdump_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_sharedlogdump_autogen.dir/ParseCache.txt"
  "tst_sharedlogdump_autogen"
  "CMakeFiles/tst_sharedlogdump.dir/tst_sharedlogdump.cpp.o"
  "CMakeFiles/tst_sharedlogdump.dir/tst_sharedlogdump.cpp.o.d"
  "CMakeFiles/tst_sharedlogdump.dir/tst_sharedlogdump_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_sharedlogdump.dir/tst_sharedlogdump_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_sharedlogdump.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
