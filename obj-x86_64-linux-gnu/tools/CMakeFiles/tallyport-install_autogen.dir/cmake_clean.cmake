file(REMOVE_RECURSE
  "CMakeFiles/tallyport-install_autogen"
  "tallyport-install_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport-install_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
