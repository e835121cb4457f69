# Empty compiler generated dependencies file for tst_report_list.
# This may be replaced when dependencies are built.
