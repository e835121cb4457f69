file(REMOVE_RECURSE
  "libtallyport_store.a"
)
