
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/settings/ColourPicker.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/ColourPicker.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/ColourPicker.cpp.o.d"
  "/work/wt-18/printing/settings/ColourSchemeGroup.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/ColourSchemeGroup.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/ColourSchemeGroup.cpp.o.d"
  "/work/wt-18/printing/settings/FormulaColumnGroup.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/FormulaColumnGroup.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/FormulaColumnGroup.cpp.o.d"
  "/work/wt-18/printing/settings/ItemViewReportList.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/ItemViewReportList.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/ItemViewReportList.cpp.o.d"
  "/work/wt-18/printing/settings/LineStylePictures.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/LineStylePictures.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/LineStylePictures.cpp.o.d"
  "/work/wt-18/printing/settings/PreviewCommand.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PreviewCommand.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PreviewCommand.cpp.o.d"
  "/work/wt-18/printing/settings/PrintModule.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PrintModule.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PrintModule.cpp.o.d"
  "/work/wt-18/printing/settings/PrintSettings.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PrintSettings.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PrintSettings.cpp.o.d"
  "/work/wt-18/printing/settings/PrintSettingsDialog.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PrintSettingsDialog.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/PrintSettingsDialog.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/settings/tallyport_printsettings_autogen/mocs_compilation.cpp" "printing/settings/CMakeFiles/tallyport_printsettings.dir/tallyport_printsettings_autogen/mocs_compilation.cpp.o" "gcc" "printing/settings/CMakeFiles/tallyport_printsettings.dir/tallyport_printsettings_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/dialogs/CMakeFiles/tallyport_formuladialogs.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/CMakeFiles/tallyport_numbertext.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
