file(REMOVE_RECURSE
  "../../tests-bin/tst_exchange_readers"
  "../../tests-bin/tst_exchange_readers.pdb"
  "CMakeFiles/tst_exchange_readers_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_exchange_readers_autogen.dir/ParseCache.txt"
  "tst_exchange_readers_autogen"
  "CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers.cpp.o"
  "CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers.cpp.o.d"
  "CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_exchange_readers.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
