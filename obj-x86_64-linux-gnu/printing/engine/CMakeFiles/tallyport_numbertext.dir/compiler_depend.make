# Empty compiler generated dependencies file for tallyport_numbertext.
# This may be replaced when dependencies are built.
