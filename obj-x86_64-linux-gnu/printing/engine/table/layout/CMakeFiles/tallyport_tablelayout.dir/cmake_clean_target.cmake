file(REMOVE_RECURSE
  "libtallyport_tablelayout.a"
)
