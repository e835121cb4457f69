# Empty dependencies file for tst_shipmentstore.
# This may be replaced when dependencies are built.
