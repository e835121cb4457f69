# Empty custom commands generated dependencies file for tallyport_test_station_autogen.
# This may be replaced when dependencies are built.
