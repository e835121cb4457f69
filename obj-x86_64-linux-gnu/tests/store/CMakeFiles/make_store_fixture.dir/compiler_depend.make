# Empty compiler generated dependencies file for make_store_fixture.
# This may be replaced when dependencies are built.
