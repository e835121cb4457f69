# Empty dependencies file for tst_preview_table.
# This may be replaced when dependencies are built.
