file(REMOVE_RECURSE
  "libtallyport_tools.a"
)
