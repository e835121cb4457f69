# Empty compiler generated dependencies file for tst_formula_language.
# This may be replaced when dependencies are built.
