file(REMOVE_RECURSE
  "libtallyport_tablepainting.a"
)
