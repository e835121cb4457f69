
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/tests/engine/tst_preview_engine.cpp" "tests/engine/CMakeFiles/tst_preview_engine.dir/tst_preview_engine.cpp.o" "gcc" "tests/engine/CMakeFiles/tst_preview_engine.dir/tst_preview_engine.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/tests/engine/tst_preview_engine_autogen/mocs_compilation.cpp" "tests/engine/CMakeFiles/tst_preview_engine.dir/tst_preview_engine_autogen/mocs_compilation.cpp.o" "gcc" "tests/engine/CMakeFiles/tst_preview_engine.dir/tst_preview_engine_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/CMakeFiles/tallyport_engine.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/CMakeFiles/tallyport_numbertext.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/preview/CMakeFiles/tallyport_tablepreview.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/platform/CMakeFiles/tallyport_platform.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
