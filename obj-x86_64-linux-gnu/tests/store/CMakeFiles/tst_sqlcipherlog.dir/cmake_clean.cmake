file(REMOVE_RECURSE
  "../../tests-bin/tst_sqlcipherlog"
  "../../tests-bin/tst_sqlcipherlog.pdb"
  "CMakeFiles/tst_sqlcipherlog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_sqlcipherlog_autogen.dir/ParseCache.txt"
  "tst_sqlcipherlog_autogen"
  "CMakeFiles/tst_sqlcipherlog.dir/tst_sqlcipherlog.cpp.o"
  "CMakeFiles/tst_sqlcipherlog.dir/tst_sqlcipherlog.cpp.o.d"
  "CMakeFiles/tst_sqlcipherlog.dir/tst_sqlcipherlog_autogen/EWIEGA46WW/qrc_fixtures.cpp.o"
  "CMakeFiles/tst_sqlcipherlog.dir/tst_sqlcipherlog_autogen/EWIEGA46WW/qrc_fixtures.cpp.o.d"
  "CMakeFiles/tst_sqlcipherlog.dir/tst_sqlcipherlog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_sqlcipherlog.dir/tst_sqlcipherlog_autogen/mocs_compilation.cpp.o.d"
  "tst_sqlcipherlog_autogen/EWIEGA46WW/qrc_fixtures.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_sqlcipherlog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
