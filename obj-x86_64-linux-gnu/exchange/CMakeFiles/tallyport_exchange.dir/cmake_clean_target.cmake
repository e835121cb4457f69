file(REMOVE_RECURSE
  "libtallyport_exchange.a"
)
