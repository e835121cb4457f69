# Empty compiler generated dependencies file for tst_formula_cells.
# This may be replaced when dependencies are built.
