
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/engine/table/painting/PageOutput.cpp" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/PageOutput.cpp.o" "gcc" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/PageOutput.cpp.o.d"
  "/work/wt-18/printing/engine/table/painting/PagePainter.cpp" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/PagePainter.cpp.o" "gcc" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/PagePainter.cpp.o.d"
  "/work/wt-18/printing/engine/table/painting/PrintFaces.cpp" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/PrintFaces.cpp.o" "gcc" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/PrintFaces.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/painting/tallyport_tablepainting_autogen/mocs_compilation.cpp" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/tallyport_tablepainting_autogen/mocs_compilation.cpp.o" "gcc" "printing/engine/table/painting/CMakeFiles/tallyport_tablepainting.dir/tallyport_tablepainting_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/layout/CMakeFiles/tallyport_tablelayout.dir/DependInfo.cmake"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/table/content/CMakeFiles/tallyport_tablecontent.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
