
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/store/BackupFolder.cpp" "store/CMakeFiles/tallyport_store.dir/BackupFolder.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/BackupFolder.cpp.o.d"
  "/work/wt-18/store/BackupRetention.cpp" "store/CMakeFiles/tallyport_store.dir/BackupRetention.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/BackupRetention.cpp.o.d"
  "/work/wt-18/store/DatabaseDriver.cpp" "store/CMakeFiles/tallyport_store.dir/DatabaseDriver.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/DatabaseDriver.cpp.o.d"
  "/work/wt-18/store/DurableFiles.cpp" "store/CMakeFiles/tallyport_store.dir/DurableFiles.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/DurableFiles.cpp.o.d"
  "/work/wt-18/store/LogBackup.cpp" "store/CMakeFiles/tallyport_store.dir/LogBackup.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/LogBackup.cpp.o.d"
  "/work/wt-18/store/LogCheck.cpp" "store/CMakeFiles/tallyport_store.dir/LogCheck.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/LogCheck.cpp.o.d"
  "/work/wt-18/store/LogLock.cpp" "store/CMakeFiles/tallyport_store.dir/LogLock.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/LogLock.cpp.o.d"
  "/work/wt-18/store/PostgreSqlDriver.cpp" "store/CMakeFiles/tallyport_store.dir/PostgreSqlDriver.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/PostgreSqlDriver.cpp.o.d"
  "/work/wt-18/store/ShipmentSchema.cpp" "store/CMakeFiles/tallyport_store.dir/ShipmentSchema.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/ShipmentSchema.cpp.o.d"
  "/work/wt-18/store/ShipmentStore.cpp" "store/CMakeFiles/tallyport_store.dir/ShipmentStore.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/ShipmentStore.cpp.o.d"
  "/work/wt-18/store/SqlCipherDriver.cpp" "store/CMakeFiles/tallyport_store.dir/SqlCipherDriver.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/SqlCipherDriver.cpp.o.d"
  "/work/wt-18/store/SqlCipherFormat.cpp" "store/CMakeFiles/tallyport_store.dir/SqlCipherFormat.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/SqlCipherFormat.cpp.o.d"
  "/work/wt-18/store/WorkControl.cpp" "store/CMakeFiles/tallyport_store.dir/WorkControl.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/WorkControl.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/store/tallyport_store_autogen/mocs_compilation.cpp" "store/CMakeFiles/tallyport_store.dir/tallyport_store_autogen/mocs_compilation.cpp.o" "gcc" "store/CMakeFiles/tallyport_store.dir/tallyport_store_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
