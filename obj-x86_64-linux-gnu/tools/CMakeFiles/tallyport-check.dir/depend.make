# Empty dependencies file for tallyport-check.
# This may be replaced when dependencies are built.
