file(REMOVE_RECURSE
  "CMakeFiles/tallyport_tablepreview_autogen"
  "tallyport_tablepreview_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport_tablepreview_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
