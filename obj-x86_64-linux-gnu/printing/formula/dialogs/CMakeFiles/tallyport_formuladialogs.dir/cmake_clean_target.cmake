file(REMOVE_RECURSE
  "libtallyport_formuladialogs.a"
)
