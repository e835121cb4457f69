# Empty custom commands generated dependencies file for tallyport-install_autogen.
# This may be replaced when dependencies are built.
