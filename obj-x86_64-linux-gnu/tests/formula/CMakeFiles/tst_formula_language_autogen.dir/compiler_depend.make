# Empty custom commands generated dependencies file for tst_formula_language_autogen.
# This may be replaced when dependencies are built.
