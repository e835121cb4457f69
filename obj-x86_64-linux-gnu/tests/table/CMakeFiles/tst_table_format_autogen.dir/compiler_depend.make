# Empty custom commands generated dependencies file for tst_table_format_autogen.
# This may be replaced when dependencies are built.
