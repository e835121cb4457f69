# Empty dependencies file for tst_number_text.
# This may be replaced when dependencies are built.
