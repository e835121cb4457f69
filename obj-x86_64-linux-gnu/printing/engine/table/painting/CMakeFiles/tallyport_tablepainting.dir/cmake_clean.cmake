file(REMOVE_RECURSE
  "CMakeFiles/tallyport_tablepainting_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_tablepainting_autogen.dir/ParseCache.txt"
  "tallyport_tablepainting_autogen"
  "CMakeFiles/tallyport_tablepainting.dir/PageOutput.cpp.o"
  "CMakeFiles/tallyport_tablepainting.dir/PageOutput.cpp.o.d"
  "CMakeFiles/tallyport_tablepainting.dir/PagePainter.cpp.o"
  "CMakeFiles/tallyport_tablepainting.dir/PagePainter.cpp.o.d"
  "CMakeFiles/tallyport_tablepainting.dir/PrintFaces.cpp.o"
  "CMakeFiles/tallyport_tablepainting.dir/PrintFaces.cpp.o.d"
  "CMakeFiles/tallyport_tablepainting.dir/tallyport_tablepainting_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_tablepainting.dir/tallyport_tablepainting_autogen/mocs_compilation.cpp.o.d"
  "libtallyport_tablepainting.a"
  "libtallyport_tablepainting.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_tablepainting.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
