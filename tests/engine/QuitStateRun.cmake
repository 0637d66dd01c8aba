# Runs the game with "gameState" 27: every manager must start and shut down, and the game must exit
# with code 0 without running a frame. The time it took is printed; the bound only catches a hang,
# since the start-up splash is part of starting the managers. The run folder mirrors bin/ through
# links, with its own config.
# Arguments: GAME (the executable), SOURCE (the repository), RUN_DIR (a scratch folder).
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunFolder.cmake")
make_run_folder("${SOURCE}" "${RUN_DIR}" FALSE)
file(READ "${SOURCE}/bin/data/config.txt" config)
string(REGEX REPLACE "gameState[ \t]+[0-9]+" "gameState 27" config "${config}")
file(WRITE "${RUN_DIR}/bin/data/config.txt" "${config}")

# Leak checking stays with the unit tests: here the system libraries SDL loads and unloads at run time
# leave allocations whose stacks cannot be told apart from ours, and full stacks deadlock against the
# loader thread.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")

string(TIMESTAMP started "%s%f" UTC)
execute_process(COMMAND "${GAME}" WORKING_DIRECTORY "${RUN_DIR}" TIMEOUT 60 RESULT_VARIABLE result)
string(TIMESTAMP ended "%s%f" UTC)
math(EXPR elapsed_ms "(${ended} - ${started}) / 1000")
message(STATUS "the game ran ${elapsed_ms} ms and ended with ${result}")
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "the game did not exit with 0 (${result})")
endif()
if(elapsed_ms GREATER 30000)
  message(FATAL_ERROR "starting and quitting took ${elapsed_ms} ms")
endif()
