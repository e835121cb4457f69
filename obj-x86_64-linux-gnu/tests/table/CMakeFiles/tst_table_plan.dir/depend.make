# Empty dependencies file for tst_table_plan.
# This may be replaced when dependencies are built.
