file(REMOVE_RECURSE
  "CMakeFiles/tallyport_formula_autogen"
  "tallyport_formula_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tallyport_formula_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
