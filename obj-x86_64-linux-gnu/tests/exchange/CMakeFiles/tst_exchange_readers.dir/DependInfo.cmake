
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/tests/exchange/tst_exchange_readers.cpp" "tests/exchange/CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers.cpp.o" "gcc" "tests/exchange/CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/tests/exchange/tst_exchange_readers_autogen/mocs_compilation.cpp" "tests/exchange/CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers_autogen/mocs_compilation.cpp.o" "gcc" "tests/exchange/CMakeFiles/tst_exchange_readers.dir/tst_exchange_readers_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/exchange/CMakeFiles/tallyport_exchange.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/app/CMakeFiles/tallyport_app.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/settings/CMakeFiles/tallyport_printsettings.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/dialogs/CMakeFiles/tallyport_formuladialogs.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/CMakeFiles/tallyport_numbertext.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/store/CMakeFiles/tallyport_store.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
