file(REMOVE_RECURSE
  "../../tests-bin/tst_platform"
  "../../tests-bin/tst_platform.pdb"
  "CMakeFiles/tst_platform_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_platform_autogen.dir/ParseCache.txt"
  "tst_platform_autogen"
  "CMakeFiles/tst_platform.dir/tst_platform.cpp.o"
  "CMakeFiles/tst_platform.dir/tst_platform.cpp.o.d"
  "CMakeFiles/tst_platform.dir/tst_platform_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_platform.dir/tst_platform_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
