file(REMOVE_RECURSE
  "CMakeFiles/tallyport-migrate_autogen"
  "tallyport-migrate_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport-migrate_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
