# Empty custom commands generated dependencies file for tallyport_formula_autogen.
# This may be replaced when dependencies are built.
