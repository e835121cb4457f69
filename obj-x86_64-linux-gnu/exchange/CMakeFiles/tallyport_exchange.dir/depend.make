# Empty dependencies file for tallyport_exchange.
# This may be replaced when dependencies are built.
