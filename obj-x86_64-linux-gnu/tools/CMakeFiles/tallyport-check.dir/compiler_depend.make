# Empty compiler generated dependencies file for tallyport-check.
# This may be replaced when dependencies are built.
