# Empty compiler generated dependencies file for tst_installation.
# This may be replaced when dependencies are built.
