file(REMOVE_RECURSE
  "../../tests-bin/tst_preview_table"
  "../../tests-bin/tst_preview_table.pdb"
  "CMakeFiles/tst_preview_table_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_preview_table_autogen.dir/ParseCache.txt"
  "tst_preview_table_autogen"
  "CMakeFiles/tst_preview_table.dir/tst_preview_table.cpp.o"
  "CMakeFiles/tst_preview_table.dir/tst_preview_table.cpp.o.d"
  "CMakeFiles/tst_preview_table.dir/tst_preview_table_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_preview_table.dir/tst_preview_table_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_preview_table.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
