file(REMOVE_RECURSE
  "../../tests-bin/tst_exchange_window"
  "../../tests-bin/tst_exchange_window.pdb"
  "CMakeFiles/tst_exchange_window_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_exchange_window_autogen.dir/ParseCache.txt"
  "tst_exchange_window_autogen"
  "CMakeFiles/tst_exchange_window.dir/tst_exchange_window.cpp.o"
  "CMakeFiles/tst_exchange_window.dir/tst_exchange_window.cpp.o.d"
  "CMakeFiles/tst_exchange_window.dir/tst_exchange_window_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_exchange_window.dir/tst_exchange_window_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_exchange_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
