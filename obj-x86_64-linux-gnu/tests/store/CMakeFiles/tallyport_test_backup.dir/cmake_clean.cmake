file(REMOVE_RECURSE
  "../../tests-bin/tallyport_test_backup"
  "../../tests-bin/tallyport_test_backup.pdb"
  "CMakeFiles/tallyport_test_backup_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_test_backup_autogen.dir/ParseCache.txt"
  "tallyport_test_backup_autogen"
  "CMakeFiles/tallyport_test_backup.dir/backup_once.cpp.o"
  "CMakeFiles/tallyport_test_backup.dir/backup_once.cpp.o.d"
  "CMakeFiles/tallyport_test_backup.dir/tallyport_test_backup_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_test_backup.dir/tallyport_test_backup_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_test_backup.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
