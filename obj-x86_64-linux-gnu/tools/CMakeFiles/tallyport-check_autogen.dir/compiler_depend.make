# Empty custom commands generated dependencies file for tallyport-check_autogen.
# This may be replaced when dependencies are built.
