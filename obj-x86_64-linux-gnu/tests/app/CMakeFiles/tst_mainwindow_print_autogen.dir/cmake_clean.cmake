file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_print_autogen"
  "tst_mainwindow_print_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_mainwindow_print_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
