# cmake -DPROGRAM=... -DARGS="a;b" -DMESSAGE=regex -P expect_print.cmake
# Runs the program and checks that it exits 0 with the message on stdout.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, expected 0; stderr: ${err}")
endif()
if(NOT out MATCHES "${MESSAGE}")
  message(FATAL_ERROR "stdout does not say '${MESSAGE}': ${out}")
endif()
