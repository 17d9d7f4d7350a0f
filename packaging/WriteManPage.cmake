# A program's --man output into a file, the build's emulator in front when it cross-compiles.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" --man OUTPUT_FILE "${OUT}.tmp" RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}.tmp")
  message(FATAL_ERROR "${PROGRAM} --man failed (rc=${rc}): ${err}")
endif()
file(RENAME "${OUT}.tmp" "${OUT}")
