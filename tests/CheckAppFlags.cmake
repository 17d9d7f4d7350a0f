# The app's flags: an unknown one is an error with a usage line; a short headless run
# ends cleanly, through the quit hooks (the timer manager writes timers.json on quit).
execute_process(COMMAND ${EMULATOR} ${APP} --no-such-flag RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "unknown flag '--no-such-flag'" OR NOT err MATCHES "usage: beadmerge")
  message(FATAL_ERROR "unknown flag not refused (rc=${rc}): ${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${APP} --frames RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "--frames needs a value")
  message(FATAL_ERROR "missing value not refused (rc=${rc}): ${err}")
endif()
string(RANDOM LENGTH 8 tag)
set(dir "${CMAKE_CURRENT_BINARY_DIR}/app-flags-${tag}")
execute_process(COMMAND ${EMULATOR} ${APP} --headless --frames 30 --seed 7 --data ${dir}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 60)
set(quit_ran FALSE)
if(EXISTS "${dir}/timers.json")
  set(quit_ran TRUE)
endif()
file(REMOVE_RECURSE "${dir}")
if(NOT rc EQUAL 0 OR NOT err MATCHES "ran 30 frames")
  message(FATAL_ERROR "headless run failed (rc=${rc}): ${out}${err}")
endif()
if(NOT quit_ran)
  message(FATAL_ERROR "a --frames run ended without the quit hooks: no timers.json")
endif()

# Without --seed each launch seeds its random state from the clock (and says which seed it
# took); --seed keeps a run repeatable.
set(clock_seeds "")
foreach(run 1 2)
  execute_process(COMMAND ${EMULATOR} ${APP} --headless --frames 2 --data ${dir}
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT err MATCHES "random seed ([0-9]+) from the clock")
    file(REMOVE_RECURSE "${dir}")
    message(FATAL_ERROR "a run without --seed did not seed from the clock (rc=${rc}): ${out}${err}")
  endif()
  list(APPEND clock_seeds "${CMAKE_MATCH_1}")
endforeach()
execute_process(COMMAND ${EMULATOR} ${APP} --headless --frames 2 --seed 7 --data ${dir}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 60)
file(REMOVE_RECURSE "${dir}")
list(GET clock_seeds 0 first_seed)
list(GET clock_seeds 1 second_seed)
if(first_seed STREQUAL second_seed)
  message(FATAL_ERROR "two launches without --seed took the same seed ${first_seed}")
endif()
if(NOT rc EQUAL 0 OR NOT err MATCHES "random seed 7\n" OR err MATCHES "from the clock")
  message(FATAL_ERROR "--seed 7 was not the run's seed (rc=${rc}): ${out}${err}")
endif()

# The window size flag, and a headless run that asks for screenshots draws on the
# offscreen GL driver and writes the last frame.
execute_process(COMMAND ${EMULATOR} ${APP} --window 540 RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "--window needs a size like 540x960")
  message(FATAL_ERROR "bad window size not refused (rc=${rc}): ${err}")
endif()
set(shots "${CMAKE_CURRENT_BINARY_DIR}/app-shots-${tag}")
# Leak checks off for this GL run only, as for the screenshot suite: LeakSanitizer's tracer
# can crash at exit while Mesa's rendering threads are alive, after the run has passed.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                        ${EMULATOR} ${APP} --headless --frames 3 --data ${dir} --screenshots ${shots}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 60)
file(REMOVE_RECURSE "${dir}")
if(NOT rc EQUAL 0 OR NOT EXISTS "${shots}/last-frame.png")
  file(REMOVE_RECURSE "${shots}")
  message(FATAL_ERROR "headless screenshot run failed (rc=${rc}): ${out}${err}")
endif()
file(REMOVE_RECURSE "${shots}")

# --stats: a line for each frame drawn, and at the end the frame figures a replay reports,
# over the frames the board was up (none in a run that stays on the menu).
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                        ${EMULATOR} ${APP} --headless --frames 5 --stats --data ${dir}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 60)
file(REMOVE_RECURSE "${dir}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "stats: frame 5 draw_calls [0-9]+"
   OR NOT out MATCHES "frames: board_frames 0 frame_ms_median [0-9.]+ frame_ms_mean [0-9.]+ physics_ms_median [0-9.]+ beyond_physics_ms_median [0-9.]+")
  message(FATAL_ERROR "--stats run failed (rc=${rc}): ${out}${err}")
endif()

# A drop replay runs headless, reports in its one-line format and ends through the quit hooks.
execute_process(COMMAND ${EMULATOR} ${APP} --headless --replay-drops ${SOURCE}/content/replays/drops-160.txt --data ${dir}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
set(quit_ran FALSE)
if(EXISTS "${dir}/timers.json")
  set(quit_ran TRUE)
endif()
file(REMOVE_RECURSE "${dir}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "replay: frames [0-9]+ drops 160 merges [0-9]+ beads_end [0-9]+ escaped 0 frame_ms_median [0-9.]+ frame_ms_mean [0-9.]+ physics_ms_median [0-9.]+ beyond_physics_ms_median [0-9.]+")
  message(FATAL_ERROR "replay failed (rc=${rc}): ${out}${err}")
endif()
if(NOT quit_ran)
  message(FATAL_ERROR "a replay ended without the quit hooks: no timers.json")
endif()
execute_process(COMMAND ${EMULATOR} ${APP} --autoplay RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "add --headless")
  message(FATAL_ERROR "windowed autoplay not refused (rc=${rc}): ${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${APP} --headless --record-drops ${dir} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "add --autoplay")
  message(FATAL_ERROR "--record-drops without the bot not refused (rc=${rc}): ${err}")
endif()
