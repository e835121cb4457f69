# Empty custom commands generated dependencies file for tst_formula_cells_autogen.
# This may be replaced when dependencies are built.
