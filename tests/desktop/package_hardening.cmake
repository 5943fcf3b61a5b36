# Unpacks the package in `packages` and checks with hardening-check that the program is built
# position independent, and it and its print module with stack protection, fortified functions,
# read-only relocations and immediate binding. (It finds stack clash probes only in functions with large frames, and control
# flow protection only where the C library's start files carry it, as from Debian 13 on.)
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
  execute_process(COMMAND ${hardening_check} ${binary} OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(protections "Stack protected" "Read-only relocations" "Immediate binding")
  if(binary MATCHES "/bin/")
    list(APPEND protections "Position Independent Executable" "Fortify Source functions")
  elseif(NOT output MATCHES "\n Fortify Source functions: (yes|unknown, no protectable)")
    # The module may call none of the C library's functions that have fortified forms.
    message(FATAL_ERROR "hardening-check ${binary}:\n${output}")
  endif()
  foreach(protection IN LISTS protections)
    if(NOT output MATCHES "\n ${protection}: yes")
      message(FATAL_ERROR "hardening-check ${binary}:\n${output}")
    endif()
  endforeach()
endforeach()
