# Empty compiler generated dependencies file for tst_shipmentlist.
# This may be replaced when dependencies are built.
