file(REMOVE_RECURSE
  "libtallyport_formula.a"
)
