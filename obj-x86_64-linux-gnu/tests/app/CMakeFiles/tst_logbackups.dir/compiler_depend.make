# Empty compiler generated dependencies file for tst_logbackups.
# This may be replaced when dependencies are built.
