# Empty compiler generated dependencies file for tallyport_tablelayout.
# This may be replaced when dependencies are built.
