file(REMOVE_RECURSE
  "libtallyport_platform.a"
)
