
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/app/LogBackupScheduler.cpp" "app/CMakeFiles/tallyport_app.dir/LogBackupScheduler.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/LogBackupScheduler.cpp.o.d"
  "/work/wt-18/app/LogCacheWarmer.cpp" "app/CMakeFiles/tallyport_app.dir/LogCacheWarmer.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/LogCacheWarmer.cpp.o.d"
  "/work/wt-18/app/MainWindow.cpp" "app/CMakeFiles/tallyport_app.dir/MainWindow.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/MainWindow.cpp.o.d"
  "/work/wt-18/app/ShipmentEntry.cpp" "app/CMakeFiles/tallyport_app.dir/ShipmentEntry.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/ShipmentEntry.cpp.o.d"
  "/work/wt-18/app/ShipmentListFill.cpp" "app/CMakeFiles/tallyport_app.dir/ShipmentListFill.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/ShipmentListFill.cpp.o.d"
  "/work/wt-18/app/ShipmentListModel.cpp" "app/CMakeFiles/tallyport_app.dir/ShipmentListModel.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/ShipmentListModel.cpp.o.d"
  "/work/wt-18/app/ShipmentRowCache.cpp" "app/CMakeFiles/tallyport_app.dir/ShipmentRowCache.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/ShipmentRowCache.cpp.o.d"
  "/work/wt-18/app/ShipmentTexts.cpp" "app/CMakeFiles/tallyport_app.dir/ShipmentTexts.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/ShipmentTexts.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/app/tallyport_app_autogen/mocs_compilation.cpp" "app/CMakeFiles/tallyport_app.dir/tallyport_app_autogen/mocs_compilation.cpp.o" "gcc" "app/CMakeFiles/tallyport_app.dir/tallyport_app_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/store/CMakeFiles/tallyport_store.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/settings/CMakeFiles/tallyport_printsettings.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/dialogs/CMakeFiles/tallyport_formuladialogs.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/CMakeFiles/tallyport_numbertext.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
