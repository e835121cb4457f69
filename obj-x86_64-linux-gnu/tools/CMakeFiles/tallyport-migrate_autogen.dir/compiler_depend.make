# Empty custom commands generated dependencies file for tallyport-migrate_autogen.
# This may be replaced when dependencies are built.
