# Empty compiler generated dependencies file for tallyport_printsettings.
# This may be replaced when dependencies are built.
