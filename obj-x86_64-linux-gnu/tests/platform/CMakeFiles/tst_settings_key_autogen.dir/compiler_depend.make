# Empty custom commands generated dependencies file for tst_settings_key_autogen.
# This may be replaced when dependencies are built.
