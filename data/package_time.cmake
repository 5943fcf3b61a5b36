# Read by cpack before it packs. The files in the package carry the time of the last commit, or
# outside a git checkout that of the latest changelog entry, so that two builds of one commit give
# the same package bit for bit. A SOURCE_DATE_EPOCH set by the caller stays.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct -- .
    WORKING_DIRECTORY ${CPACK_TALLYFERN_SOURCE_DIR}
    OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT time MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l ${CPACK_TALLYFERN_SOURCE_DIR}/data/changelog
      -S Timestamp OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${time})
endif()
