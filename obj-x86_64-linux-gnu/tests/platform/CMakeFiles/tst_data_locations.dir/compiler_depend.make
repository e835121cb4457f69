# Empty compiler generated dependencies file for tst_data_locations.
# This may be replaced when dependencies are built.
