file(REMOVE_RECURSE
  "CMakeFiles/tst_print_settings_pages_autogen"
  "tst_print_settings_pages_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_print_settings_pages_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
