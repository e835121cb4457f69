file(REMOVE_RECURSE
  "../../tests-bin/tst_table_view"
  "../../tests-bin/tst_table_view.pdb"
  "CMakeFiles/tst_table_view_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_table_view_autogen.dir/ParseCache.txt"
  "tst_table_view_autogen"
  "CMakeFiles/tst_table_view.dir/tst_table_view.cpp.o"
  "CMakeFiles/tst_table_view.dir/tst_table_view.cpp.o.d"
  "CMakeFiles/tst_table_view.dir/tst_table_view_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_table_view.dir/tst_table_view_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_table_view.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
