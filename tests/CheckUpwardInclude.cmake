# The compiler itself refuses an include that points up: with engine_core's include path, a
# file finds engine/core's headers and not engine/app's.
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND "-I")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${includes} -x c++ "${PROBE}"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "engine_core's own header was not found on its include path: ${err}")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${includes} -DBEADMERGE_PROBE_UPWARD -x c++ "${PROBE}"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "engine/app/Engine.h: No such file")
  message(FATAL_ERROR "engine_core reached engine/app's header (rc=${rc}): ${err}")
endif()
message(STATUS "the compiler refuses engine/app from engine/core")
