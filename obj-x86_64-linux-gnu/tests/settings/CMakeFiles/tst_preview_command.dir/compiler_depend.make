# Empty compiler generated dependencies file for tst_preview_command.
# This may be replaced when dependencies are built.
