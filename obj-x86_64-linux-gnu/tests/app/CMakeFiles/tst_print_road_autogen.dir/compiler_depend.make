# Empty custom commands generated dependencies file for tst_print_road_autogen.
# This may be replaced when dependencies are built.
