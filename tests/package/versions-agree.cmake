# Fails unless the newest entry of debian/changelog and the newest release of the metainfo carry
# VERSION.
file(STRINGS ${SOURCE_DIR}/debian/changelog heading LIMIT_COUNT 1)
string(REGEX MATCH "^tallyport \\(([^)]+)\\)" found "${heading}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "debian/changelog starts with '${heading}', not version ${VERSION}")
endif()

# Releases are listed newest first.
file(READ ${SOURCE_DIR}/data/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release [^>]*version=\"([^\"]*)\"" found "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metainfo's newest release is '${CMAKE_MATCH_1}', not ${VERSION}")
endif()
