# Empty dependencies file for tst_preview_engine.
# This may be replaced when dependencies are built.
