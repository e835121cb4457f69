# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for tallyport_formuladialogs_autogen.
