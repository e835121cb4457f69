file(REMOVE_RECURSE
  "../../tests-bin/tst_table_content"
  "../../tests-bin/tst_table_content.pdb"
  "CMakeFiles/tst_table_content_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_table_content_autogen.dir/ParseCache.txt"
  "tst_table_content_autogen"
  "CMakeFiles/tst_table_content.dir/tst_table_content.cpp.o"
  "CMakeFiles/tst_table_content.dir/tst_table_content.cpp.o.d"
  "CMakeFiles/tst_table_content.dir/tst_table_content_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_table_content.dir/tst_table_content_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_table_content.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
