# Empty custom commands generated dependencies file for tallyport-restore_autogen.
# This may be replaced when dependencies are built.
