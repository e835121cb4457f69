# Empty compiler generated dependencies file for tallyport_engine.
# This may be replaced when dependencies are built.
