# Installs into a scratch prefix and checks what a package ships: a program and its print module
# without RUNPATH, their debug symbols apart, the desktop files, every icon at its size and the
# manual page.
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build_dir} --prefix ${stage}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "Installing failed: ${status}")
endif()

file(GLOB module ${stage}/lib/*/tallyfern/tape-printing.so ${stage}/lib/tallyfern/tape-printing.so)
if(NOT module)
  message(FATAL_ERROR "No print module in the program's private library folder")
endif()
foreach(binary IN ITEMS ${stage}/bin/tallyfern ${module})
  execute_process(COMMAND ${readelf} -d ${binary} OUTPUT_VARIABLE dynamic)
  if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
    message(FATAL_ERROR "${binary} carries ${CMAKE_MATCH_0}")
  endif()
endforeach()

file(GLOB symbols ${stage}/lib/debug/.build-id/*/*.debug)
if(NOT symbols)
  message(FATAL_ERROR "No debug symbols under lib/debug/.build-id")
endif()

set(share ${stage}/share)
foreach(file IN ITEMS applications/${app_id}.desktop metainfo/${app_id}.metainfo.xml
    icons/hicolor/scalable/apps/${app_id}.svg man/man1/tallyfern.1.gz doc/tallyfern/copyright
    doc/tallyfern/changelog.gz)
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
execute_process(COMMAND ${appstreamcli} validate-tree --no-net --no-color ${stage}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0" OR output MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "appstreamcli validate-tree:\n${output}")
endif()
