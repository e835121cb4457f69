# Empty custom commands generated dependencies file for tallyport_test_backup_autogen.
# This may be replaced when dependencies are built.
