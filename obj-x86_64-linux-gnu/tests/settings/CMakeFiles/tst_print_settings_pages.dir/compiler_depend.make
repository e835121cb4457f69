# Empty compiler generated dependencies file for tst_print_settings_pages.
# This may be replaced when dependencies are built.
