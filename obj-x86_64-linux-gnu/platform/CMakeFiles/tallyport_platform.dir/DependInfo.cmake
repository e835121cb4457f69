
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/platform/BusyPointer.cpp" "platform/CMakeFiles/tallyport_platform.dir/BusyPointer.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/BusyPointer.cpp.o.d"
  "/work/wt-18/platform/ChineseUi.cpp" "platform/CMakeFiles/tallyport_platform.dir/ChineseUi.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/ChineseUi.cpp.o.d"
  "/work/wt-18/platform/ChooserDialogs.cpp" "platform/CMakeFiles/tallyport_platform.dir/ChooserDialogs.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/ChooserDialogs.cpp.o.d"
  "/work/wt-18/platform/DataLocations.cpp" "platform/CMakeFiles/tallyport_platform.dir/DataLocations.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/DataLocations.cpp.o.d"
  "/work/wt-18/platform/Desktop.cpp" "platform/CMakeFiles/tallyport_platform.dir/Desktop.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/Desktop.cpp.o.d"
  "/work/wt-18/platform/FixedForm.cpp" "platform/CMakeFiles/tallyport_platform.dir/FixedForm.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/FixedForm.cpp.o.d"
  "/work/wt-18/platform/GbkText.cpp" "platform/CMakeFiles/tallyport_platform.dir/GbkText.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/GbkText.cpp.o.d"
  "/work/wt-18/platform/MessageBoxes.cpp" "platform/CMakeFiles/tallyport_platform.dir/MessageBoxes.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/MessageBoxes.cpp.o.d"
  "/work/wt-18/platform/ProgramSettings.cpp" "platform/CMakeFiles/tallyport_platform.dir/ProgramSettings.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/ProgramSettings.cpp.o.d"
  "/work/wt-18/platform/SettingsKey.cpp" "platform/CMakeFiles/tallyport_platform.dir/SettingsKey.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/SettingsKey.cpp.o.d"
  "/work/wt-18/platform/TypedSettingsFile.cpp" "platform/CMakeFiles/tallyport_platform.dir/TypedSettingsFile.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/TypedSettingsFile.cpp.o.d"
  "/work/wt-18/platform/WindowScan.cpp" "platform/CMakeFiles/tallyport_platform.dir/WindowScan.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/WindowScan.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/tallyport_platform_autogen/mocs_compilation.cpp" "platform/CMakeFiles/tallyport_platform.dir/tallyport_platform_autogen/mocs_compilation.cpp.o" "gcc" "platform/CMakeFiles/tallyport_platform.dir/tallyport_platform_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
