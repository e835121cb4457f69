# Empty custom commands generated dependencies file for tst_report_list_autogen.
# This may be replaced when dependencies are built.
