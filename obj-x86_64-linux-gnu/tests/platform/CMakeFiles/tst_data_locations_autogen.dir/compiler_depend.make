# Empty custom commands generated dependencies file for tst_data_locations_autogen.
# This may be replaced when dependencies are built.
