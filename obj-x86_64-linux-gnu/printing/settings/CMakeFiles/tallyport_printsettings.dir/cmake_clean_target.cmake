file(REMOVE_RECURSE
  "libtallyport_printsettings.a"
)
