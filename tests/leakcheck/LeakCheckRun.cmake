# Runs the leak probe twice under the suite's own sanitizer options (inherited from the environment, as
# tools/run-tests.sh sets them): without a leak of ours it must end with 0, so what the loader and the GL
# driver leave on every machine, and what a library closed before the scan held, passes; with one it must
# fail and name our function.
# Arguments: PROBE (the executable).
execute_process(COMMAND "${PROBE}" RESULT_VARIABLE clean_result ERROR_VARIABLE clean_errors)
if(NOT clean_result STREQUAL "0")
  message(FATAL_ERROR "the probe without a leak of ours ended with ${clean_result}:\n${clean_errors}")
endif()

execute_process(COMMAND "${PROBE}" leak RESULT_VARIABLE leak_result ERROR_VARIABLE leak_errors)
if(leak_result STREQUAL "0")
  message(FATAL_ERROR "the probe lost a block of its own and still ended with 0:\n${leak_errors}")
endif()
if(NOT leak_errors MATCHES "LeakSanitizer" OR NOT leak_errors MATCHES "LoseABlockOnPurpose")
  message(FATAL_ERROR "the leak report does not name the probe's own block:\n${leak_errors}")
endif()
message(STATUS "the leak scan passed the system's allocations and reported ours")
