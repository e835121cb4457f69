file(REMOVE_RECURSE
  "libtallyport_tablecontent.a"
)
