file(REMOVE_RECURSE
  "CMakeFiles/tst_logcachewarmer_autogen"
  "tst_logcachewarmer_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_logcachewarmer_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
