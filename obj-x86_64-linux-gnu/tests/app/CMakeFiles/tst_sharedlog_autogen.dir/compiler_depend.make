# Empty custom commands generated dependencies file for tst_sharedlog_autogen.
# This may be replaced when dependencies are built.
