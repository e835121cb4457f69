# Empty compiler generated dependencies file for tallyport_store.
# This may be replaced when dependencies are built.
