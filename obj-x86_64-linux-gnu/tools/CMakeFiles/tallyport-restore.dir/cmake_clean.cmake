file(REMOVE_RECURSE
  "../bin/tallyport-restore"
  "../bin/tallyport-restore.pdb"
  "CMakeFiles/tallyport-restore_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport-restore_autogen.dir/ParseCache.txt"
  "tallyport-restore_autogen"
  "CMakeFiles/tallyport-restore.dir/restore.cpp.o"
  "CMakeFiles/tallyport-restore.dir/restore.cpp.o.d"
  "CMakeFiles/tallyport-restore.dir/tallyport-restore_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport-restore.dir/tallyport-restore_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport-restore.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
