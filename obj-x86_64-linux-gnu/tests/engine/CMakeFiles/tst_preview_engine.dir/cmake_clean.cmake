file(REMOVE_RECURSE
  "../../tests-bin/tst_preview_engine"
  "../../tests-bin/tst_preview_engine.pdb"
  "CMakeFiles/tst_preview_engine_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_preview_engine_autogen.dir/ParseCache.txt"
  "tst_preview_engine_autogen"
  "CMakeFiles/tst_preview_engine.dir/tst_preview_engine.cpp.o"
  "CMakeFiles/tst_preview_engine.dir/tst_preview_engine.cpp.o.d"
  "CMakeFiles/tst_preview_engine.dir/tst_preview_engine_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_preview_engine.dir/tst_preview_engine_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_preview_engine.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
