# Checks what Tallyfern installs: a program and its print module without RUNPATH, the desktop
# files, every icon at its size and the manual page. Either `cmake --install` of `build_dir` into
# the scratch prefix `stage`, or, given `packages`, the Debian packages there unpacked into `stage`,
# which also hold the changelog, the copyright file and the debug symbols apart, and the print
# module in the private folder of the `multiarch` library folder.
file(REMOVE_RECURSE ${stage})
if(DEFINED packages)
  file(GLOB debs ${packages}/*.deb)
  foreach(deb IN LISTS debs)
    execute_process(COMMAND dpkg-deb -x ${deb} ${stage} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  set(prefix ${stage}/usr)
  set(module_glob ${prefix}/lib/${multiarch}/tallyfern/tape-printing.so)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build_dir} --prefix ${stage}
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Installing failed: ${status}")
  endif()
  set(prefix ${stage})
  set(module_glob ${prefix}/lib/*/tallyfern/tape-printing.so ${prefix}/lib/tallyfern/tape-printing.so)
endif()

file(GLOB module ${module_glob})
if(NOT module)
  message(FATAL_ERROR "No print module in the program's private library folder")
endif()
foreach(binary IN ITEMS ${prefix}/bin/tallyfern ${module})
  execute_process(COMMAND ${readelf} -d ${binary} OUTPUT_VARIABLE dynamic)
  if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
    message(FATAL_ERROR "${binary} carries ${CMAKE_MATCH_0}")
  endif()
endforeach()

set(share ${prefix}/share)
set(expected applications/${app_id}.desktop metainfo/${app_id}.metainfo.xml
  icons/hicolor/scalable/apps/${app_id}.svg)
if(DEFINED packages)
  # Both packages' symbols: the program's and the module's, each found by its build id.
  file(GLOB symbols ${prefix}/lib/debug/.build-id/*/*.debug)
  list(LENGTH symbols symbol_files)
  if(NOT symbol_files EQUAL 2)
    message(FATAL_ERROR "Expected the debug symbols of two files under lib/debug/.build-id: ${symbols}")
  endif()
  list(APPEND expected man/man1/tallyfern.1.gz doc/tallyfern/copyright doc/tallyfern/changelog.gz)
else()
  list(APPEND expected man/man1/tallyfern.1)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${share}/${file})
    message(FATAL_ERROR "Not installed: share/${file}")
  endif()
endforeach()

foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "No ${size} x ${size} icon")
  endif()
  # The width and height stand big-endian in the header chunk, from byte 16.
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "The ${size} x ${size} icon measures ${width} x ${height}")
  endif()
endforeach()

# Cross-checks the metainfo against the installed desktop entry and icons.
execute_process(COMMAND ${appstreamcli} validate-tree --no-net --no-color ${prefix}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0" OR output MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "appstreamcli validate-tree:\n${output}")
endif()
