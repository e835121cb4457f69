# Empty custom commands generated dependencies file for tst_exchange_export_autogen.
# This may be replaced when dependencies are built.
