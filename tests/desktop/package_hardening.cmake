# Unpacks the package in `packages` and checks with hardening-check that the program is built
# position independent, with stack protection, fortified functions, read-only relocations and
# immediate binding. (It finds stack clash probes only in functions with large frames, and control
# flow protection only where the C library's start files carry it, as from Debian 13 on.)
set(unpacked ${packages}/unpacked)
file(REMOVE_RECURSE ${unpacked})
file(GLOB package ${packages}/tallyfern_*.deb)
execute_process(COMMAND dpkg-deb -x ${package} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${hardening_check} ${unpacked}/usr/bin/tallyfern
  OUTPUT_VARIABLE output ERROR_VARIABLE output)
foreach(protection IN ITEMS "Position Independent Executable" "Stack protected"
    "Fortify Source functions" "Read-only relocations" "Immediate binding")
  if(NOT output MATCHES "\n ${protection}: yes")
    message(FATAL_ERROR "hardening-check:\n${output}")
  endif()
endforeach()
