# Packs the built tree `build_dir` into `out`, as `make package` does, and checks that it gave the
# package and its debug symbols.
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${cpack} -G DEB --config ${build_dir}/CPackConfig.cmake -B ${out}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "cpack failed (${status}):\n${output}")
endif()
file(GLOB packages RELATIVE ${out} ${out}/*.deb)
if(NOT packages MATCHES "^tallyfern-dbgsym_[^;]+\\.deb;tallyfern_[^;]+\\.deb$")
  message(FATAL_ERROR "Expected a package and its -dbgsym package, cpack made: ${packages}")
endif()
