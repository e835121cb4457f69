file(REMOVE_RECURSE
  "CMakeFiles/tst_sqlcipherlog_autogen"
  "tst_sqlcipherlog_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_sqlcipherlog_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
