# Empty custom commands generated dependencies file for tst_print_settings_pages_autogen.
# This may be replaced when dependencies are built.
