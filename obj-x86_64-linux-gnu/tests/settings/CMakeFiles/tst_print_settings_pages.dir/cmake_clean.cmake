file(REMOVE_RECURSE
  "../../tests-bin/tst_print_settings_pages"
  "../../tests-bin/tst_print_settings_pages.pdb"
  "CMakeFiles/tst_print_settings_pages_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_print_settings_pages_autogen.dir/ParseCache.txt"
  "tst_print_settings_pages_autogen"
  "CMakeFiles/tst_print_settings_pages.dir/tst_print_settings_pages.cpp.o"
  "CMakeFiles/tst_print_settings_pages.dir/tst_print_settings_pages.cpp.o.d"
  "CMakeFiles/tst_print_settings_pages.dir/tst_print_settings_pages_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_print_settings_pages.dir/tst_print_settings_pages_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_print_settings_pages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
