# Empty dependencies file for tst_exchange_import.
# This may be replaced when dependencies are built.
