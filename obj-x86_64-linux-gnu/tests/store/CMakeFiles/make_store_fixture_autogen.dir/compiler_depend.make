# Empty custom commands generated dependencies file for make_store_fixture_autogen.
# This may be replaced when dependencies are built.
