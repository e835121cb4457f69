file(REMOVE_RECURSE
  "../../tests-bin/tst_table_pdf"
  "../../tests-bin/tst_table_pdf.pdb"
  "CMakeFiles/tst_table_pdf_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_table_pdf_autogen.dir/ParseCache.txt"
  "tst_table_pdf_autogen"
  "CMakeFiles/tst_table_pdf.dir/tst_table_pdf.cpp.o"
  "CMakeFiles/tst_table_pdf.dir/tst_table_pdf.cpp.o.d"
  "CMakeFiles/tst_table_pdf.dir/tst_table_pdf_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_table_pdf.dir/tst_table_pdf_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_table_pdf.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
