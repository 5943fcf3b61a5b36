# Some tests start programs a distribution's build machine does not have: desktops, X servers, a
# print server, a screen reader, the package's checkers. Where one is missing its tests are left
# out, and configure names everything left out in one line at the end. With
# TALLYFERN_REQUIRE_ALL_TESTS (on in `make test`) each of them is required instead, so that nothing
# is left out unnoticed where the programs should be.

# Records that `what` is left out for want of `missing` (a list), or fails to configure in the
# strict build. Sets `found` to whether nothing is missing.
function(tallyfern_need found what missing)
  if(missing STREQUAL "")
    set(${found} ON PARENT_SCOPE)
    return()
  endif()
  list(JOIN missing ", " names)
  if(TALLYFERN_REQUIRE_ALL_TESTS)
    message(FATAL_ERROR "${what} cannot be built or run: not installed: ${names} "
      "(TALLYFERN_REQUIRE_ALL_TESTS requires everything every test needs)")
  endif()
  set_property(GLOBAL APPEND PROPERTY tallyfern_left_out "${what} (no ${names})")
  set(${found} OFF PARENT_SCOPE)
endfunction()

# Finds the programs `what` needs, each given as VARIABLE=name (also looked for in /usr/sbin), and
# sets `found` to whether every one is there.
function(tallyfern_need_programs found what)
  set(missing)
  foreach(program IN LISTS ARGN)
    string(REGEX MATCH "^([^=]+)=(.+)$" pair "${program}")
    set(variable ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    find_program(${variable} ${name} PATHS /usr/sbin)
    if(NOT ${variable})
      list(APPEND missing ${name})
    endif()
  endforeach()
  tallyfern_need(all_there "${what}" "${missing}")
  set(${found} ${all_there} PARENT_SCOPE)
endfunction()

# The one line that says what was left out, and why.
function(tallyfern_report_left_out)
  get_property(left_out GLOBAL PROPERTY tallyfern_left_out)
  if(left_out)
    list(JOIN left_out "; " text)
    message(STATUS "Left out, as what they need is not installed: ${text}")
  endif()
endfunction()
