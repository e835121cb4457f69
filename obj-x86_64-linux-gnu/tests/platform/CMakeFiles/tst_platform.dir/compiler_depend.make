# Empty compiler generated dependencies file for tst_platform.
# This may be replaced when dependencies are built.
