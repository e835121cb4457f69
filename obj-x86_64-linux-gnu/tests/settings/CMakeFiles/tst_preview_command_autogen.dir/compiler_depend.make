# Empty custom commands generated dependencies file for tst_preview_command_autogen.
# This may be replaced when dependencies are built.
