# Empty compiler generated dependencies file for tst_mainwindow_print.
# This may be replaced when dependencies are built.
