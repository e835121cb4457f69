# Empty compiler generated dependencies file for tallyport.
# This may be replaced when dependencies are built.
