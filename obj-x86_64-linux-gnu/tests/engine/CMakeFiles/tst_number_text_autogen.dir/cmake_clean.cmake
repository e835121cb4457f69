file(REMOVE_RECURSE
  "CMakeFiles/tst_number_text_autogen"
  "tst_number_text_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_number_text_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
