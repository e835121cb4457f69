# Empty custom commands generated dependencies file for tst_formula_columns_autogen.
# This may be replaced when dependencies are built.
