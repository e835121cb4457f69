file(REMOVE_RECURSE
  "CMakeFiles/tallyport_formuladialogs_autogen"
  "tallyport_formuladialogs_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport_formuladialogs_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
