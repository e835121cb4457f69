file(REMOVE_RECURSE
  "../../tests-bin/tst_exchange_export"
  "../../tests-bin/tst_exchange_export.pdb"
  "CMakeFiles/tst_exchange_export_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_exchange_export_autogen.dir/ParseCache.txt"
  "tst_exchange_export_autogen"
  "CMakeFiles/tst_exchange_export.dir/tst_exchange_export.cpp.o"
  "CMakeFiles/tst_exchange_export.dir/tst_exchange_export.cpp.o.d"
  "CMakeFiles/tst_exchange_export.dir/tst_exchange_export_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_exchange_export.dir/tst_exchange_export_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_exchange_export.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
