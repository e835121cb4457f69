# Empty dependencies file for tst_postgresqldriver.
# This may be replaced when dependencies are built.
