# Builds the package twice from the same sources and compares the two bit for bit: once from the
# tested build tree `build_dir`, once from a copy of the sources under `second`, at another path,
# with fresh file times, built there from scratch. A time stamp or a folder's path that leaks into
# the package makes them differ. Both are packed at one SOURCE_DATE_EPOCH, as the copy has no
# commit of its own to take the time from.
set(ENV{SOURCE_DATE_EPOCH} 1797163200)
set(first ${second}/first-package)
set(sources ${second}/sources)
# The copy's build folder lies where the tested tree's does, relative to its sources, as in a
# second clone; a compiler cache may name sources relative to the build folder.
file(RELATIVE_PATH layout ${source_dir} ${build_dir})
if(layout MATCHES "^\\.\\.")
  set(build ${second}/build)
else()
  set(build ${sources}/${layout})
endif()
file(REMOVE_RECURSE ${second})

function(run what)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
endfunction()

run("Packing the tested tree" ${cpack} -G DEB --config ${build_dir}/CPackConfig.cmake -B ${first})

file(MAKE_DIRECTORY ${sources})
foreach(part IN ITEMS CMakeLists.txt LICENSE tape core memory windows ui data docs)
  file(COPY ${source_dir}/${part} DESTINATION ${sources})
endforeach()
file(GLOB_RECURSE copied ${sources}/*)
file(TOUCH ${copied})

run("Configuring the copy" ${CMAKE_COMMAND} -S ${sources} -B ${build} -G ${generator}
  -DCMAKE_BUILD_TYPE=${build_type} -DCMAKE_CXX_COMPILER=${compiler}
  -DCMAKE_CXX_COMPILER_LAUNCHER=${launcher} "-DCMAKE_CXX_FLAGS=${cxx_flags}"
  "-DCMAKE_EXE_LINKER_FLAGS=${linker_flags}"
  "-DCMAKE_MODULE_LINKER_FLAGS=${module_linker_flags}" -DTALLYFERN_BUILD_TESTS=OFF
  -DTALLYFERN_BUILD_BENCHMARKS=OFF)
run("Building the copy" ${CMAKE_COMMAND} --build ${build})
run("Packing the copy" ${cpack} -G DEB --config ${build}/CPackConfig.cmake -B ${build}/package)

file(GLOB packages RELATIVE ${first} ${first}/*.deb)
if(packages STREQUAL "")
  message(FATAL_ERROR "The tested tree gave no package")
endif()
foreach(package IN LISTS packages)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first}/${package}
    ${build}/package/${package} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${package} differs between the two builds; compare them with diffoscope:\n"
      "  ${first}/${package}\n  ${build}/package/${package}")
  endif()
endforeach()
