# Empty dependencies file for tst_sharedlogdump.
# This may be replaced when dependencies are built.
