file(REMOVE_RECURSE
  "../../tests-bin/tst_preview_command"
  "../../tests-bin/tst_preview_command.pdb"
  "CMakeFiles/tst_preview_command_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_preview_command_autogen.dir/ParseCache.txt"
  "tst_preview_command_autogen"
  "CMakeFiles/tst_preview_command.dir/tst_preview_command.cpp.o"
  "CMakeFiles/tst_preview_command.dir/tst_preview_command.cpp.o.d"
  "CMakeFiles/tst_preview_command.dir/tst_preview_command_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_preview_command.dir/tst_preview_command_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_preview_command.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
