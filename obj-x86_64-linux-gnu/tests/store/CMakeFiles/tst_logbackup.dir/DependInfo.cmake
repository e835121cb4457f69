
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/tests/store/tst_logbackup.cpp" "tests/store/CMakeFiles/tst_logbackup.dir/tst_logbackup.cpp.o" "gcc" "tests/store/CMakeFiles/tst_logbackup.dir/tst_logbackup.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/tests/store/tst_logbackup_autogen/mocs_compilation.cpp" "tests/store/CMakeFiles/tst_logbackup.dir/tst_logbackup_autogen/mocs_compilation.cpp.o" "gcc" "tests/store/CMakeFiles/tst_logbackup.dir/tst_logbackup_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/store/CMakeFiles/tallyport_store.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
