file(REMOVE_RECURSE
  "CMakeFiles/tallyport_printsettings_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_printsettings_autogen.dir/ParseCache.txt"
  "tallyport_printsettings_autogen"
  "CMakeFiles/tallyport_printsettings.dir/ColourPicker.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/ColourPicker.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/ColourSchemeGroup.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/ColourSchemeGroup.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/FormulaColumnGroup.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/FormulaColumnGroup.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/ItemViewReportList.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/ItemViewReportList.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/LineStylePictures.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/LineStylePictures.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/PreviewCommand.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/PreviewCommand.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/PrintModule.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/PrintModule.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/PrintSettings.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/PrintSettings.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/PrintSettingsDialog.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/PrintSettingsDialog.cpp.o.d"
  "CMakeFiles/tallyport_printsettings.dir/tallyport_printsettings_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_printsettings.dir/tallyport_printsettings_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_printsettings.a"
  "libtallyport_printsettings.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_printsettings.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
