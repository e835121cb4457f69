# Empty compiler generated dependencies file for tst_logsafety.
# This may be replaced when dependencies are built.
