# Empty dependencies file for tallyport-install.
# This may be replaced when dependencies are built.
