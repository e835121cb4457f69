# Empty compiler generated dependencies file for tst_table_view.
# This may be replaced when dependencies are built.
