# Empty compiler generated dependencies file for tallyport-migrate.
# This may be replaced when dependencies are built.
