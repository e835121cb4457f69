# Empty custom commands generated dependencies file for tst_exchange_import_autogen.
# This may be replaced when dependencies are built.
