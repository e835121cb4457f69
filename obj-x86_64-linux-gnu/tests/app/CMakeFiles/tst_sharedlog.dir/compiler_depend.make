# Empty compiler generated dependencies file for tst_sharedlog.
# This may be replaced when dependencies are built.
