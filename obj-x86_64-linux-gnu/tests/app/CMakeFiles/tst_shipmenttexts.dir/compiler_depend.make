# Empty compiler generated dependencies file for tst_shipmenttexts.
# This may be replaced when dependencies are built.
