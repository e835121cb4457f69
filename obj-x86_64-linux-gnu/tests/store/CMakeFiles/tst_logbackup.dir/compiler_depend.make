# Empty compiler generated dependencies file for tst_logbackup.
# This may be replaced when dependencies are built.
