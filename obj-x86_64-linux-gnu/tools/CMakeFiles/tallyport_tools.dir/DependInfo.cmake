
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/tools/Installation.cpp" "tools/CMakeFiles/tallyport_tools.dir/Installation.cpp.o" "gcc" "tools/CMakeFiles/tallyport_tools.dir/Installation.cpp.o.d"
  "/work/wt-18/tools/LogFiles.cpp" "tools/CMakeFiles/tallyport_tools.dir/LogFiles.cpp.o" "gcc" "tools/CMakeFiles/tallyport_tools.dir/LogFiles.cpp.o.d"
  "/work/wt-18/tools/LogRestore.cpp" "tools/CMakeFiles/tallyport_tools.dir/LogRestore.cpp.o" "gcc" "tools/CMakeFiles/tallyport_tools.dir/LogRestore.cpp.o.d"
  "/work/wt-18/tools/ShipmentLogMigration.cpp" "tools/CMakeFiles/tallyport_tools.dir/ShipmentLogMigration.cpp.o" "gcc" "tools/CMakeFiles/tallyport_tools.dir/ShipmentLogMigration.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/tools/tallyport_tools_autogen/mocs_compilation.cpp" "tools/CMakeFiles/tallyport_tools.dir/tallyport_tools_autogen/mocs_compilation.cpp.o" "gcc" "tools/CMakeFiles/tallyport_tools.dir/tallyport_tools_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/store/CMakeFiles/tallyport_store.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
