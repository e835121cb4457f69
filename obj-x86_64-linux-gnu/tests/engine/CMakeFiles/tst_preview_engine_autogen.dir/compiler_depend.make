# Empty custom commands generated dependencies file for tst_preview_engine_autogen.
# This may be replaced when dependencies are built.
