# Lists the sweep's tests as ctest does when the sweep was built since its
# list was made: the discovery must find them and print no warning.
# Run with -DEXECUTABLE=<the sweep> -DFOLDER=<its build folder> -DCTEST=<ctest>.
file(TOUCH "${EXECUTABLE}")
execute_process(COMMAND "${CTEST}" --test-dir "${FOLDER}" -N
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR err MATCHES "Warning|Error" OR NOT out MATCHES "AllocationSweep\\.")
  message(FATAL_ERROR "discovery of ${EXECUTABLE} (status ${status}):\n${err}\n${out}")
endif()
