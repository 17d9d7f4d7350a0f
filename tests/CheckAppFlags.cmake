cmake_minimum_required(VERSION 3.25)
# The app's flags: --version, --help and the man page answer with exit 0; an unknown flag
# and a missing value are errors (exit 2) with a usage line. The flags are read from --help,
# which prints the app's one table, so every flag that takes a value is tried.
execute_process(COMMAND ${EMULATOR} ${APP} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "beadmerge ${VERSION}\n")
  message(FATAL_ERROR "--version (rc=${rc}): '${out}' ${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${APP} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT help MATCHES "^usage: beadmerge \\[--headless\\]"
   OR NOT help MATCHES "\nflags:\n  --headless  +[a-z]"
   OR NOT help MATCHES "\nenvironment:\n  BEADMERGE_LOG_LEVEL  +[a-z]"
   OR NOT help MATCHES "\\$XDG_DATA_HOME/beadmerge +the default data directory"
   OR NOT help MATCHES "the data directory here: /")
  message(FATAL_ERROR "--help (rc=${rc}): ${help}${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${APP} -h RESULT_VARIABLE rc OUTPUT_VARIABLE short_help)
if(NOT rc EQUAL 0 OR NOT short_help STREQUAL help)
  message(FATAL_ERROR "-h differs from --help (rc=${rc})")
endif()

# The table as --help prints it: "  --flag ARG   help" (a switch has no ARG).
string(REGEX MATCH "\nflags:\n.*\n\nenvironment:" flag_block "${help}")
string(REGEX MATCHALL "\n  --[a-z-]+( [A-Za-z]+)?" rows "${flag_block}")
set(valued "")
set(switches "")
foreach(row IN LISTS rows)
  string(STRIP "${row}" row)
  if(row MATCHES "^(--[a-z-]+) ")
    list(APPEND valued "${CMAKE_MATCH_1}")
  else()
    list(APPEND switches "${row}")
  endif()
endforeach()
list(LENGTH valued valued_count)
if(valued_count LESS 8 OR NOT "--games" IN_LIST valued OR NOT "--headless" IN_LIST switches)
  message(FATAL_ERROR "the flag table was not found in --help: ${help}")
endif()

execute_process(COMMAND ${EMULATOR} ${APP} --no-such-flag RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^beadmerge: unknown flag '--no-such-flag'\nusage: beadmerge" OR NOT out STREQUAL "")
  message(FATAL_ERROR "unknown flag not refused (rc=${rc}): ${err}")
endif()
# A value left out, at the end or with the next flag in its place, is named as missing;
# a switch takes no value.
foreach(flag IN LISTS valued)
  execute_process(COMMAND ${EMULATOR} ${APP} ${flag} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^beadmerge: ${flag} needs [^\n]+\nusage: beadmerge")
    message(FATAL_ERROR "'${flag}' with no value (rc=${rc}): ${err}")
  endif()
  execute_process(COMMAND ${EMULATOR} ${APP} ${flag} --headless RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^beadmerge: ${flag} needs [^\n]+, not '--headless'\n")
    message(FATAL_ERROR "'${flag} --headless' took the next flag as its value (rc=${rc}): ${err}")
  endif()
endforeach()
foreach(flag IN LISTS switches)
  execute_process(COMMAND ${EMULATOR} ${APP} ${flag}=1 RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${flag} takes no value, not '1'")
    message(FATAL_ERROR "'${flag}=1' (rc=${rc}): ${err}")
  endif()
endforeach()
# Bad values, each with what the flag needs.
foreach(case "--games;0;--games needs a whole number above 0, not '0'"
             "--frames=-3;;--frames needs a whole number of frames, not '-3'"
             "--log-level;loud;--log-level needs debug, info, warning or error, not 'loud'"
             "--msaa=3;;--msaa needs 0, 1, 2, 4 or 8 samples, not '3'")
  list(POP_BACK case expected)
  list(FILTER case EXCLUDE REGEX "^$")
  execute_process(COMMAND ${EMULATOR} ${APP} ${case} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  string(FIND "${err}" "beadmerge: ${expected}\n" at)
  if(NOT rc EQUAL 2 OR NOT at EQUAL 0)
    message(FATAL_ERROR "'${case}' (rc=${rc}), wanted '${expected}': ${err}")
  endif()
endforeach()

# The man page is the same table in roff.
execute_process(COMMAND ${EMULATOR} ${APP} --man RESULT_VARIABLE rc OUTPUT_VARIABLE man)
foreach(flag IN LISTS valued switches)
  string(REPLACE "-" "\\\\-" roff_flag "${flag}")
  if(NOT man MATCHES "\n\\.TP\n\\\\fB${roff_flag}\\\\fR")
    message(FATAL_ERROR "the man page lacks ${flag} (rc=${rc}): ${man}")
  endif()
endforeach()

# The README's list of flags is --help's, word for word.
file(READ "${SOURCE}/README.md" readme)
string(REGEX MATCH "\nflags:\n(.*)\n\nenvironment:\n" found_help "${help}")
set(help_flags "${CMAKE_MATCH_1}\n")
string(REGEX MATCH "<!-- beadmerge --help: flags -->\n```\n(.*)```\n<!-- end -->" found "${readme}")
if(NOT found OR NOT CMAKE_MATCH_1 STREQUAL help_flags)
  message(FATAL_ERROR "README.md's flag list differs from --help; between its markers it should read:\n"
                      "<!-- beadmerge --help: flags -->\n```\n${help_flags}```\n<!-- end -->")
endif()

# --x=v is --x v; the log level comes from the flag over the environment variable.
string(RANDOM LENGTH 8 tag)
set(dir "${CMAKE_CURRENT_BINARY_DIR}/app-flags-${tag}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env BEADMERGE_LOG_LEVEL=error
                        ${EMULATOR} ${APP} --headless --frames=2 --data=${dir} --log-level info
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT err MATCHES "ran 2 frames")
  message(FATAL_ERROR "--frames=2 --data=DIR --log-level info (rc=${rc}): ${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env BEADMERGE_LOG_LEVEL=error
                        ${EMULATOR} ${APP} --headless --frames 2 --data ${dir}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0 OR err MATCHES "ran 2 frames")
  message(FATAL_ERROR "BEADMERGE_LOG_LEVEL=error still logged at info (rc=${rc}): ${out}${err}")
endif()
file(REMOVE_RECURSE "${dir}")

# The bot and the replay on the default data directory (here a scratch HOME) say so once;
# with --data they say nothing of it.
set(home "${CMAKE_CURRENT_BINARY_DIR}/app-home-${tag}")
file(WRITE "${home}/one-drop.txt" "30 0.0 1\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} --unset=XDG_DATA_HOME
                        ${EMULATOR} ${APP} --headless --replay-drops ${home}/one-drop.txt
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 120)
string(REGEX MATCHALL "plays on the default data directory" warnings "${err}")
list(LENGTH warnings warning_count)
if(NOT rc EQUAL 0 OR NOT warning_count EQUAL 1 OR NOT err MATCHES "--replay-drops plays on the default data directory ${home}/.local/share/beadmerge")
  file(REMOVE_RECURSE "${home}")
  message(FATAL_ERROR "replay on the default data directory: ${warning_count} warnings (rc=${rc}): ${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} --unset=XDG_DATA_HOME
                        ${EMULATOR} ${APP} --headless --replay-drops ${home}/one-drop.txt --data ${home}/given
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 120)
file(REMOVE_RECURSE "${home}")
if(NOT rc EQUAL 0 OR err MATCHES "default data directory")
  message(FATAL_ERROR "replay on a given data directory warned (rc=${rc}): ${out}${err}")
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
