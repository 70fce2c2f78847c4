# Builds each case of tests/layers/CMakeLists.txt and checks its outcome.
#   cmake -DBUILD_DIR=build/dev -DCASES=build/dev/tests/layers/cases.txt -P wrong_way.cmake
file(STRINGS ${CASES} cases)
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE " " ";" case "${case}")
  list(GET case 0 target)
  list(GET case 1 layer)
  list(GET case 2 header)
  list(GET case 3 expected)
  # The compiler's messages in English whatever the user's locale, so the missing file reads
  # as the pattern below has it.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE=
                          ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  string(REPLACE "." "\\." pattern "${header}")
  # g++: "settings/inifile.h: No such file or directory"; clang: "'settings/inifile.h' file not found"
  set(missing "${pattern}: No such file or directory|'${pattern}' file not found")
  if(expected STREQUAL "builds" AND NOT status EQUAL 0)
    message("FAIL: ${layer}/ cannot include ${header}, a header it may see:\n${out}")
    set(failed 1)
  elseif(expected STREQUAL "fails" AND status EQUAL 0)
    message("FAIL: ${layer}/ includes ${header}, a header of a layer above it, and builds")
    set(failed 1)
  elseif(expected STREQUAL "fails" AND NOT out MATCHES "${missing}")
    message("FAIL: ${layer}/ including ${header} fails, but not for want of the header:\n${out}")
    set(failed 1)
  else()
    message("ok: ${layer}/ including ${header} ${expected}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "a layer sees what it should not, or misses what it may")
endif()
