
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt-18/printing/engine/NumberText.cpp" "printing/engine/CMakeFiles/tallyport_numbertext.dir/NumberText.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_numbertext.dir/NumberText.cpp.o.d"
  "/work/wt-18/obj-x86_64-linux-gnu/printing/engine/tallyport_numbertext_autogen/mocs_compilation.cpp" "printing/engine/CMakeFiles/tallyport_numbertext.dir/tallyport_numbertext_autogen/mocs_compilation.cpp.o" "gcc" "printing/engine/CMakeFiles/tallyport_numbertext.dir/tallyport_numbertext_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt-18/obj-x86_64-linux-gnu/printing/formula/CMakeFiles/tallyport_formula.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
