file(REMOVE_RECURSE
  "libtallyport_tablepreview.a"
)
