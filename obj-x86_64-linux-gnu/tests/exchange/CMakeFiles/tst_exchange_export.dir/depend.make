# Empty dependencies file for tst_exchange_export.
# This may be replaced when dependencies are built.
