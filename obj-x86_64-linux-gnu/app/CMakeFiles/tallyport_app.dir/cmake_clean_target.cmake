file(REMOVE_RECURSE
  "libtallyport_app.a"
)
