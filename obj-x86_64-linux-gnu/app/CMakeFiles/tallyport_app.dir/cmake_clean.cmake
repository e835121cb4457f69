file(REMOVE_RECURSE
  "CMakeFiles/tallyport_app_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_app_autogen.dir/ParseCache.txt"
  "tallyport_app_autogen"
  "CMakeFiles/tallyport_app.dir/LogBackupScheduler.cpp.o"
  "CMakeFiles/tallyport_app.dir/LogBackupScheduler.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/LogCacheWarmer.cpp.o"
  "CMakeFiles/tallyport_app.dir/LogCacheWarmer.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/MainWindow.cpp.o"
  "CMakeFiles/tallyport_app.dir/MainWindow.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/ShipmentEntry.cpp.o"
  "CMakeFiles/tallyport_app.dir/ShipmentEntry.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/ShipmentListFill.cpp.o"
  "CMakeFiles/tallyport_app.dir/ShipmentListFill.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/ShipmentListModel.cpp.o"
  "CMakeFiles/tallyport_app.dir/ShipmentListModel.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/ShipmentRowCache.cpp.o"
  "CMakeFiles/tallyport_app.dir/ShipmentRowCache.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/ShipmentTexts.cpp.o"
  "CMakeFiles/tallyport_app.dir/ShipmentTexts.cpp.o.d"
  "CMakeFiles/tallyport_app.dir/tallyport_app_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_app.dir/tallyport_app_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_app.a"
  "libtallyport_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
