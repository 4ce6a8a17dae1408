# Runs the layer check on the planted tree and demands that it fails and reports exactly the
# lines marked "// caught" there: every wrong include is found, no allowed one is blamed.
# Usage: cmake -DCHECKER=tools/check_layers.cmake -DPLANTED=<planted tree> -P this file
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${PLANTED} -P ${CHECKER}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with wrong includes:\n${err}")
endif()

set(expected "")
file(GLOB_RECURSE files RELATIVE "${PLANTED}" "${PLANTED}/*.h" "${PLANTED}/*.cpp")
foreach(file IN LISTS files)
  file(STRINGS "${PLANTED}/${file}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "// caught")
      list(APPEND expected "${file}:${number}")
    endif()
  endforeach()
endforeach()

set(reported "")
string(REGEX MATCHALL "(^|\n)[^\n:]+:[0-9]+:" places "${err}")
foreach(place IN LISTS places)
  string(REGEX REPLACE "^\n?(.*):$" "\\1" place "${place}")
  list(APPEND reported "${place}")
endforeach()

list(SORT expected)
list(SORT reported)
if(NOT expected STREQUAL reported)
  string(REPLACE ";" "\n  " expected "${expected}")
  string(REPLACE ";" "\n  " reported "${reported}")
  message(FATAL_ERROR "planted:\n  ${expected}\nreported:\n  ${reported}\n\n${err}")
endif()
list(LENGTH reported count)
message("the layer check caught all ${count} planted includes and blamed no other")
