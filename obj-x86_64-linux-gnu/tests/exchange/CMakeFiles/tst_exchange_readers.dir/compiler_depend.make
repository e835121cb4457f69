# Empty compiler generated dependencies file for tst_exchange_readers.
# This may be replaced when dependencies are built.
