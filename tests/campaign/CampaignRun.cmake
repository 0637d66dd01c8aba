# Plays the campaign in the real game from its first state on recorded input (one recording per game
# state in tests/campaign/recordings, each replayed from the frame its state is entered), on a fixed
# time step with the frame cap off, so it runs faster than real time. The game says each state it
# enters; they must come in the expected order, and the run ends where the last recording says quit.
# The screenshots the recordings ask for land in the artifacts folder, under campaign/.
# Arguments: GAME, SOURCE (the repository), RUN_DIR (a scratch folder), ARTIFACTS, FIRST_STATE,
# EXPECTED (the states in order, separated by commas) and SHOTS (screenshot names that must exist,
# by commas).
set(RECORDINGS "${SOURCE}/tests/campaign/recordings")
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunFolder.cmake")
# The data is copied, not linked: the run writes its own save file.
make_run_folder("${SOURCE}" "${RUN_DIR}" TRUE)
set(shots "${ARTIFACTS}/campaign")
file(REMOVE_RECURSE "${shots}")
file(MAKE_DIRECTORY "${shots}")
file(READ "${SOURCE}/bin/data/config.txt" config)
string(REGEX REPLACE "gameState[ \t]+[0-9]+" "gameState ${FIRST_STATE}" config "${config}")
# A small window keeps the software renderer of a headless display quick.
string(REGEX REPLACE "screenWidth[ \t]+[0-9]+" "screenWidth 640" config "${config}")
string(REGEX REPLACE "screenHeight[ \t]+[0-9]+" "screenHeight 400" config "${config}")
string(APPEND config "fixedTimeStep 0.0166666667\nframeCap 0\n"
       "inputReplayFolder ${RECORDINGS}\nscreenshotFolder ${shots}\n")
file(WRITE "${RUN_DIR}/bin/data/config.txt" "${config}")

set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
set(ENV{ALSOFT_DRIVERS} "null")
execute_process(COMMAND "${GAME}" WORKING_DIRECTORY "${RUN_DIR}" TIMEOUT 2400 RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(WRITE "${shots}/game-output.txt" "${output}\n${errors}")

string(REGEX MATCHALL "Entering game state [0-9]+" entered "${output}")
set(reached "")
foreach(line ${entered})
  string(REGEX REPLACE "Entering game state " "" id "${line}")
  list(APPEND reached ${id})
endforeach()
string(REPLACE "," ";" expected "${EXPECTED}")
message(STATUS "states reached: ${reached}")
if(NOT reached STREQUAL expected)
  message(FATAL_ERROR "expected the states ${expected} in this order, the run reached ${reached} "
                      "(game output in ${shots}/game-output.txt)")
endif()
if(NOT result STREQUAL "0")
  message(FATAL_ERROR "the game ended with ${result}")
endif()
string(REPLACE "," ";" wanted "${SHOTS}")
foreach(name ${wanted})
  if(NOT EXISTS "${shots}/${name}.png")
    message(FATAL_ERROR "no screenshot ${name}.png")
  endif()
endforeach()
