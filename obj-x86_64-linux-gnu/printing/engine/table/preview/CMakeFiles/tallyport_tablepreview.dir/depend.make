# Empty dependencies file for tallyport_tablepreview.
# This may be replaced when dependencies are built.
