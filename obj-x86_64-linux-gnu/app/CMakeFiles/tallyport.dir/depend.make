# Empty dependencies file for tallyport.
# This may be replaced when dependencies are built.
