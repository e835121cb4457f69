# Empty custom commands generated dependencies file for tst_preview_table_autogen.
# This may be replaced when dependencies are built.
