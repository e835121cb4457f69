file(REMOVE_RECURSE
  "libtallyport_engine.a"
)
