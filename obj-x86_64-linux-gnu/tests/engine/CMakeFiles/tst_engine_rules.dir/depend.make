# Empty dependencies file for tst_engine_rules.
# This may be replaced when dependencies are built.
