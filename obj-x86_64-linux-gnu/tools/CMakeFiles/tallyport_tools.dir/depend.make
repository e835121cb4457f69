# Empty dependencies file for tallyport_tools.
# This may be replaced when dependencies are built.
