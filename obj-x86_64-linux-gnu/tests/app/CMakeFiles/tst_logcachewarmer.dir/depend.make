# Empty dependencies file for tst_logcachewarmer.
# This may be replaced when dependencies are built.
