# Empty dependencies file for tst_migrate.
# This may be replaced when dependencies are built.
