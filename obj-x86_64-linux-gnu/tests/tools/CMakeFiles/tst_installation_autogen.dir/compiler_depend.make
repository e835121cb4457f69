# Empty custom commands generated dependencies file for tst_installation_autogen.
# This may be replaced when dependencies are built.
