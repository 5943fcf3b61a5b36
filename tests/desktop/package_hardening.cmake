# Unpacks the package in `packages` and checks with hardening-check that the program is built
# position independent, and it and its print module with stack protection, fortified functions,
# read-only relocations and immediate binding. (It finds stack clash probes only in functions with
# large frames, and control flow protection only where the C library's start files carry it, which
# those of Debian 12 and 13 do not.)
set(unpacked ${packages}/unpacked)
file(REMOVE_RECURSE ${unpacked})
file(GLOB package ${packages}/tallyfern_*.deb)
execute_process(COMMAND dpkg-deb -x ${package} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
# The program, and the print module it loads, which is a shared object and so not an executable.
file(GLOB_RECURSE module ${unpacked}/usr/lib/*/tape-printing.so)
if(NOT module)
  message(FATAL_ERROR "The package holds no print module")
endif()
foreach(binary IN ITEMS ${unpacked}/usr/bin/tallyfern ${module})
  execute_process(COMMAND ${hardening_check} --verbose ${binary}
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(protections "Stack protected" "Read-only relocations" "Immediate binding")
  if(binary MATCHES "/bin/")
    list(APPEND protections "Position Independent Executable" "Fortify Source functions")
  else()
    # The module's only copies are of containers, whose sizes are known only as it runs, and
    # which no fortified function can check: it calls memmove and memcpy as they are.
    string(REGEX REPLACE "\n\tunprotected: (memmove|memcpy)" "" others "${output}")
    if(NOT others MATCHES "\n Fortify Source functions: (yes|no, only unprotected[^\n]*)\n [A-Z]")
      message(FATAL_ERROR "hardening-check ${binary}:\n${output}")
    endif()
  endif()
  foreach(protection IN LISTS protections)
    if(NOT output MATCHES "\n ${protection}: yes")
      message(FATAL_ERROR "hardening-check ${binary}:\n${output}")
    endif()
  endforeach()
endforeach()
