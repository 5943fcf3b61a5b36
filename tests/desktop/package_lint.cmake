# Runs lintian at its most pedantic on the packages in `packages` and fails on any tag at all.
file(GLOB files ${packages}/*.deb)
execute_process(COMMAND ${lintian} --pedantic --display-info --display-experimental
    --fail-on error,warning,info,pedantic,experimental ${files}
  RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE errors TIMEOUT 600)
if(NOT status STREQUAL "0" OR NOT tags STREQUAL "")
  message(FATAL_ERROR "lintian (${status}):\n${tags}${errors}")
endif()
