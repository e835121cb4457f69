# Empty compiler generated dependencies file for tallyport_tablecontent.
# This may be replaced when dependencies are built.
