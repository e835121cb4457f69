# Empty compiler generated dependencies file for tst_print_road.
# This may be replaced when dependencies are built.
