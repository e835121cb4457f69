file(REMOVE_RECURSE
  "CMakeFiles/tst_preview_engine_autogen"
  "tst_preview_engine_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_preview_engine_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
