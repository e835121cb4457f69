file(REMOVE_RECURSE
  "CMakeFiles/tallyport_platform_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_platform_autogen.dir/ParseCache.txt"
  "tallyport_platform_autogen"
  "CMakeFiles/tallyport_platform.dir/BusyPointer.cpp.o"
  "CMakeFiles/tallyport_platform.dir/BusyPointer.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/ChineseUi.cpp.o"
  "CMakeFiles/tallyport_platform.dir/ChineseUi.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/ChooserDialogs.cpp.o"
  "CMakeFiles/tallyport_platform.dir/ChooserDialogs.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/DataLocations.cpp.o"
  "CMakeFiles/tallyport_platform.dir/DataLocations.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/Desktop.cpp.o"
  "CMakeFiles/tallyport_platform.dir/Desktop.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/FixedForm.cpp.o"
  "CMakeFiles/tallyport_platform.dir/FixedForm.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/GbkText.cpp.o"
  "CMakeFiles/tallyport_platform.dir/GbkText.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/MessageBoxes.cpp.o"
  "CMakeFiles/tallyport_platform.dir/MessageBoxes.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/ProgramSettings.cpp.o"
  "CMakeFiles/tallyport_platform.dir/ProgramSettings.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/SettingsKey.cpp.o"
  "CMakeFiles/tallyport_platform.dir/SettingsKey.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/TypedSettingsFile.cpp.o"
  "CMakeFiles/tallyport_platform.dir/TypedSettingsFile.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/WindowScan.cpp.o"
  "CMakeFiles/tallyport_platform.dir/WindowScan.cpp.o.d"
  "CMakeFiles/tallyport_platform.dir/tallyport_platform_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_platform.dir/tallyport_platform_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_platform.a"
  "libtallyport_platform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
