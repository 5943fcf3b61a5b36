# Builds the Debian packages into `out` with `script` (as `make package` does, from a copy of the
# tree) under DEB_BUILD_OPTIONS `options`, and checks that it gave the package and its debug
# symbols. Given `first`, the folder of an earlier build from another copy, the two builds must
# give the same packages bit for bit: a time stamp or a folder's path that leaks in makes them
# differ.
set(ENV{DEB_BUILD_OPTIONS} "${options}")
execute_process(COMMAND ${script} ${out}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "Building the package failed (${status}):\n${output}")
endif()
file(GLOB packages RELATIVE ${out} ${out}/*.deb)
if(NOT packages MATCHES "^tallyfern-dbgsym_[^;]+\\.deb;tallyfern_[^;]+\\.deb$")
  message(FATAL_ERROR "Expected a package and its -dbgsym package, the build made: ${packages}")
endif()
if(NOT DEFINED first)
  return()
endif()
foreach(package IN LISTS packages)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first}/${package} ${out}/${package}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${package} differs between the two builds; compare them with diffoscope:\n"
      "  ${first}/${package}\n  ${out}/${package}")
  endif()
endforeach()
