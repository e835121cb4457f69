# Empty compiler generated dependencies file for tst_formula_columns.
# This may be replaced when dependencies are built.
