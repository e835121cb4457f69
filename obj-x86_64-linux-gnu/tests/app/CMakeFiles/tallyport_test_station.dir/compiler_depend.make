# Empty compiler generated dependencies file for tallyport_test_station.
# This may be replaced when dependencies are built.
