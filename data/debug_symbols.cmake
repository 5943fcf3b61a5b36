# Run at install time: installs the debug symbols of `tallyfern_binaries`, the unstripped program
# and print module in the build tree, where debuggers look them up by its build id:
# lib/debug/.build-id/<its first two digits>/<the rest>.debug. A function keeps the names local to
# it, out of the install script, which may read any name in its component checks as a variable.
function(install_debug_symbols program objcopy readelf)
  execute_process(COMMAND ${readelf} -n ${program} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build id")
  endif()
  set(folder $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${CMAKE_MATCH_1})
  set(debug_file ${folder}/${CMAKE_MATCH_2}.debug)
  message(STATUS "Installing: ${debug_file}")
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${objcopy} --only-keep-debug --compress-debug-sections ${program}
    ${debug_file} COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${debug_file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()
foreach(binary IN LISTS tallyfern_binaries)
  install_debug_symbols(${binary} ${tallyfern_objcopy} ${tallyfern_readelf})
endforeach()
