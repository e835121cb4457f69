file(REMOVE_RECURSE
  "../../tests-bin/tst_number_text"
  "../../tests-bin/tst_number_text.pdb"
  "CMakeFiles/tst_number_text_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_number_text_autogen.dir/ParseCache.txt"
  "tst_number_text_autogen"
  "CMakeFiles/tst_number_text.dir/tst_number_text.cpp.o"
  "CMakeFiles/tst_number_text.dir/tst_number_text.cpp.o.d"
  "CMakeFiles/tst_number_text.dir/tst_number_text_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_number_text.dir/tst_number_text_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_number_text.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
