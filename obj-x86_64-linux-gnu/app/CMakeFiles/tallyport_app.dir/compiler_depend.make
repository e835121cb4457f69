# Empty compiler generated dependencies file for tallyport_app.
# This may be replaced when dependencies are built.
