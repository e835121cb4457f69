# Empty dependencies file for tst_exchange_window.
# This may be replaced when dependencies are built.
