# Empty custom commands generated dependencies file for tst_number_text_autogen.
# This may be replaced when dependencies are built.
