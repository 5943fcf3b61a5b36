# Runs `program option` with no display and checks that it exits with 0 and prints `expected`.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${program} ${option} RESULT_VARIABLE status OUTPUT_VARIABLE output
  ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${option} ended with ${status}:\n${output}${errors}")
endif()
if(NOT output MATCHES "${expected}")
  message(FATAL_ERROR "${option} printed, not matching ${expected}:\n${output}${errors}")
endif()
