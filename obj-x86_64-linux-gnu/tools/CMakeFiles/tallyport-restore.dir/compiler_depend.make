# Empty compiler generated dependencies file for tallyport-restore.
# This may be replaced when dependencies are built.
