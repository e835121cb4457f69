# Empty custom commands generated dependencies file for tst_postgresqldriver_autogen.
# This may be replaced when dependencies are built.
