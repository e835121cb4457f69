file(REMOVE_RECURSE
  "CMakeFiles/tst_settings_key_autogen"
  "tst_settings_key_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_settings_key_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
