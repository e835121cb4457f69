# Empty compiler generated dependencies file for tst_sqlcipherlog.
# This may be replaced when dependencies are built.
