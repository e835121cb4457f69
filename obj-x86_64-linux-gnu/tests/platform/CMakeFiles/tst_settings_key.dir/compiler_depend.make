# Empty compiler generated dependencies file for tst_settings_key.
# This may be replaced when dependencies are built.
