# Empty dependencies file for tallyport_tablepainting.
# This may be replaced when dependencies are built.
