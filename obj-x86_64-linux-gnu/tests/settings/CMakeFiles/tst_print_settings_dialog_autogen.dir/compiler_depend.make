# Empty custom commands generated dependencies file for tst_print_settings_dialog_autogen.
# This may be replaced when dependencies are built.
