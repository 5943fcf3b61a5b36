# Runs `program options` with no display (or on `platform`, when given) and checks that it ends
# with `status` and prints, on standard output or error, text matching `expected`.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
if(DEFINED platform)
  set(ENV{QT_QPA_PLATFORM} ${platform})
endif()
separate_arguments(options UNIX_COMMAND "${options}")
execute_process(COMMAND ${program} ${options} RESULT_VARIABLE result OUTPUT_VARIABLE output
  ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result STREQUAL status)
  message(FATAL_ERROR "${options} ended with ${result}:\n${output}${errors}")
endif()
if(NOT "${output}${errors}" MATCHES "${expected}")
  message(FATAL_ERROR "${options} printed, not matching ${expected}:\n${output}${errors}")
endif()
