# Empty custom commands generated dependencies file for tallyport_tablepainting_autogen.
# This may be replaced when dependencies are built.
