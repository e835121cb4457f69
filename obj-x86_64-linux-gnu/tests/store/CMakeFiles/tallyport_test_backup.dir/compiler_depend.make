# Empty compiler generated dependencies file for tallyport_test_backup.
# This may be replaced when dependencies are built.
