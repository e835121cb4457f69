# Empty compiler generated dependencies file for tst_table_content.
# This may be replaced when dependencies are built.
