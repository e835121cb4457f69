file(REMOVE_RECURSE
  "CMakeFiles/tallyport_tools_autogen"
  "tallyport_tools_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport_tools_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
