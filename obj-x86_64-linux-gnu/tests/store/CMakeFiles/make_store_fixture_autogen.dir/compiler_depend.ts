# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for make_store_fixture_autogen.
