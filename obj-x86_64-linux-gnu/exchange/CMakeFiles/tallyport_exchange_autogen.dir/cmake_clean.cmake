file(REMOVE_RECURSE
  "CMakeFiles/tallyport_exchange_autogen"
  "tallyport_exchange_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport_exchange_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
