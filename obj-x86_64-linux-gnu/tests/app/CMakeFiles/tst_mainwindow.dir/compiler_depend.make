# Empty compiler generated dependencies file for tst_mainwindow.
# This may be replaced when dependencies are built.
