file(REMOVE_RECURSE
  "CMakeFiles/tallyport_store_autogen"
  "tallyport_store_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport_store_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
