file(REMOVE_RECURSE
  "CMakeFiles/tallyport-restore_autogen"
  "tallyport-restore_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport-restore_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
