file(REMOVE_RECURSE
  "../../tests-bin/tallyport_test_station"
  "../../tests-bin/tallyport_test_station.pdb"
  "CMakeFiles/tallyport_test_station_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tallyport_test_station_autogen.dir/ParseCache.txt"
  "tallyport_test_station_autogen"
  "CMakeFiles/tallyport_test_station.dir/station.cpp.o"
  "CMakeFiles/tallyport_test_station.dir/station.cpp.o.d"
  "CMakeFiles/tallyport_test_station.dir/tallyport_test_station_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tallyport_test_station.dir/tallyport_test_station_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tallyport_test_station.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
