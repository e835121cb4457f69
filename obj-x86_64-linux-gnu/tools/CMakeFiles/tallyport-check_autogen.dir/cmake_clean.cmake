file(REMOVE_RECURSE
  "CMakeFiles/tallyport-check_autogen"
  "tallyport-check_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport-check_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
