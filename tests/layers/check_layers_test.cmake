# The layer check over a small tree with one fault of each kind: it must fail
# and name exactly these faults, and none of the allowed includes beside them
# (same folder, lower layers, system headers, <queue> that is not Qt).
#   cmake -DCHECK=cmake/check_layers.cmake -DFIXTURE=tests/layers/fixture -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${FIXTURE} -P ${CHECK} RESULT_VARIABLE result
                ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with layer violations:\n${output}")
endif()

set(expected
    "audio/greeting.cpp: includes \"engine/answer.h\": header of engine/, not allowed in audio/"
    "engine/window.cpp: includes <QString>: Qt header, not allowed in engine/"
    "engine/CMakeLists.txt: links parlavo_frontend: not a layer below engine/"
    "capi/line.cpp: includes \"modem/modem_line.h\": header of modem/, not allowed in capi/"
    "capi/line.cpp: includes \"../ui/main_window.h\": path leaving the folder, not allowed in capi/"
    "backends/choose.cpp: includes \"tests/support/fake_line.h\": header of tests/, not allowed in backends/")
set(reported "")
string(REPLACE "\n" ";" lines "${output}")
foreach(line ${lines})
  if(line MATCHES "(: includes |: links )")
    list(APPEND reported "${line}")
  endif()
endforeach()
if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n" reported "${reported}")
  message(FATAL_ERROR "the check reported other violations than the fixture holds:\n${reported}")
endif()
list(LENGTH expected count)
message(STATUS "all ${count} faults found, no others")
