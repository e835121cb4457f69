file(REMOVE_RECURSE
  "../../tests-bin/tst_settings_key"
  "../../tests-bin/tst_settings_key.pdb"
  "CMakeFiles/tst_settings_key_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_settings_key_autogen.dir/ParseCache.txt"
  "tst_settings_key_autogen"
  "CMakeFiles/tst_settings_key.dir/tst_settings_key.cpp.o"
  "CMakeFiles/tst_settings_key.dir/tst_settings_key.cpp.o.d"
  "CMakeFiles/tst_settings_key.dir/tst_settings_key_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_settings_key.dir/tst_settings_key_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_settings_key.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
