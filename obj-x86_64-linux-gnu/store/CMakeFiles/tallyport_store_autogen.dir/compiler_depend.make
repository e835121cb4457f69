# Empty custom commands generated dependencies file for tallyport_store_autogen.
# This may be replaced when dependencies are built.
