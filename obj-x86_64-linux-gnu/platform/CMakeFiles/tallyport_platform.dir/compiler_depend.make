# Empty compiler generated dependencies file for tallyport_platform.
# This may be replaced when dependencies are built.
