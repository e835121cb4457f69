file(REMOVE_RECURSE
  "CMakeFiles/tallyport_test_backup_autogen"
  "tallyport_test_backup_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport_test_backup_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
