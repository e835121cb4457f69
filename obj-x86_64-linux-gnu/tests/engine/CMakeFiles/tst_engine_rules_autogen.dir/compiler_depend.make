# Empty custom commands generated dependencies file for tst_engine_rules_autogen.
# This may be replaced when dependencies are built.
