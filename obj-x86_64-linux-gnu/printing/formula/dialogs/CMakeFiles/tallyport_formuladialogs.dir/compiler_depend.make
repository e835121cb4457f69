# Empty compiler generated dependencies file for tallyport_formuladialogs.
# This may be replaced when dependencies are built.
