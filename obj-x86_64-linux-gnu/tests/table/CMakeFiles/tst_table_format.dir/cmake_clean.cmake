file(REMOVE_RECURSE
  "../../tests-bin/tst_table_format"
  "../../tests-bin/tst_table_format.pdb"
  "CMakeFiles/tst_table_format_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_table_format_autogen.dir/ParseCache.txt"
  "tst_table_format_autogen"
  "CMakeFiles/tst_table_format.dir/tst_table_format.cpp.o"
  "CMakeFiles/tst_table_format.dir/tst_table_format.cpp.o.d"
  "CMakeFiles/tst_table_format.dir/tst_table_format_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_table_format.dir/tst_table_format_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_table_format.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
