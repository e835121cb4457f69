# Empty compiler generated dependencies file for tst_table_format.
# This may be replaced when dependencies are built.
