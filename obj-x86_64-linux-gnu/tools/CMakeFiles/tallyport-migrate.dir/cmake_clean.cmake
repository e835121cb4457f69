file(REMOVE_RECURSE
  "../bin/tallyport-migrate"
  "../bin/tallyport-migrate.pdb"
  "CMakeFiles/tallyport-migrate_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport-migrate_autogen.dir/ParseCache.txt"
  "tallyport-migrate_autogen"
  "CMakeFiles/tallyport-migrate.dir/migrate.cpp.o"
  "CMakeFiles/tallyport-migrate.dir/migrate.cpp.o.d"
  "CMakeFiles/tallyport-migrate.dir/tallyport-migrate_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport-migrate.dir/tallyport-migrate_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport-migrate.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
