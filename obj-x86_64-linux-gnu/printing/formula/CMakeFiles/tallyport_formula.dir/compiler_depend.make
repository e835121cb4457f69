# Empty compiler generated dependencies file for tallyport_formula.
# This may be replaced when dependencies are built.
