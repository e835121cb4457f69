file(REMOVE_RECURSE
  "../../tests-bin/tst_print_settings_dialog"
  "../../tests-bin/tst_print_settings_dialog.pdb"
  "CMakeFiles/tst_print_settings_dialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_print_settings_dialog_autogen.dir/ParseCache.txt"
  "tst_print_settings_dialog_autogen"
  "CMakeFiles/tst_print_settings_dialog.dir/tst_print_settings_dialog.cpp.o"
  "CMakeFiles/tst_print_settings_dialog.dir/tst_print_settings_dialog.cpp.o.d"
  "CMakeFiles/tst_print_settings_dialog.dir/tst_print_settings_dialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_print_settings_dialog.dir/tst_print_settings_dialog_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_print_settings_dialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
