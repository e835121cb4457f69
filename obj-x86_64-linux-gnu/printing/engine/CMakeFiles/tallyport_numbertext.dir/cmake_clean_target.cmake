file(REMOVE_RECURSE
  "libtallyport_numbertext.a"
)
