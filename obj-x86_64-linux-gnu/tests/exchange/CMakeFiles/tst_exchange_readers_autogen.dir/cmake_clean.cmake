file(REMOVE_RECURSE
  "CMakeFiles/tst_exchange_readers_autogen"
  "tst_exchange_readers_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_exchange_readers_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
