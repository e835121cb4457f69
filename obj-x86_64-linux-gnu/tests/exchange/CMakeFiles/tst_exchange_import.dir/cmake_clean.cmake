file(REMOVE_RECURSE
  "../../tests-bin/tst_exchange_import"
  "../../tests-bin/tst_exchange_import.pdb"
  "CMakeFiles/tst_exchange_import_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_exchange_import_autogen.dir/ParseCache.txt"
  "tst_exchange_import_autogen"
  "CMakeFiles/tst_exchange_import.dir/tst_exchange_import.cpp.o"
  "CMakeFiles/tst_exchange_import.dir/tst_exchange_import.cpp.o.d"
  "CMakeFiles/tst_exchange_import.dir/tst_exchange_import_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_exchange_import.dir/tst_exchange_import_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_exchange_import.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
