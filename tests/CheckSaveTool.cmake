# savetool on the files a real first start leaves: dump gives JSON with the first start's
# values; check passes, then names each damaged file with what is wrong with it.
string(RANDOM LENGTH 8 tag)
set(dir "${WORK}/savetool-${tag}")
set(damaged "${WORK}/savetool-${tag}-damaged")
macro(fail)
  # --help and --version answer with exit 0 (the help names both commands); a bad flag is refused.
# Each: the argument, the exit code, what the program's output must match.
foreach(case "--help|0|^usage: savetool.*\n  dump DIR  .*\n  check DIR  "
             "--version|0|^savetool ${VERSION}\n$"
             "--frob|2|^savetool: unknown flag '--frob'\nusage: savetool")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 arg)
  list(GET case 1 expected_rc)
  list(GET case 2 expected)
  execute_process(COMMAND ${EMULATOR} ${TOOL} ${arg} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc OR NOT "${out}${err}" MATCHES "${expected}")
    fail("'savetool ${arg}' gave rc=${rc}: ${out}${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${dir}" "${damaged}")
  message(FATAL_ERROR ${ARGN})
endmacro()

execute_process(COMMAND ${EMULATOR} ${APP} --headless --frames 5 --data ${dir}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
if(NOT rc EQUAL 0)
  fail("first start failed (rc=${rc}): ${err}")
endif()

execute_process(COMMAND ${EMULATOR} ${TOOL} dump ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("dump failed (rc=${rc}): ${err}")
endif()
# Each: a path into the JSON, then the value it must hold.
set(expected
  "saveData/SlotManagerData|currID" "1"
  "saveData/SlotManagerData|SaveSlotList|0|saveID" "0"
  "saveData/0/PlayerData|ballCoins" "1000"
  "saveData/0/PlayerData|currentScId" "1"
  "saveData/0/PlayerData|dailyRewardData|ClaimedCountToday" "0"
  "settingData/playerSetting|isBGMOn" "ON"
  "settingData/playerSetting|versionCode" "${VERSION}")
while(expected)
  list(POP_FRONT expected where want)
  string(REPLACE "|" ";" keys "${where}")
  string(JSON got ERROR_VARIABLE jerr GET "${json}" ${keys})
  if(jerr OR NOT got STREQUAL want)
    fail("dump: ${where} is '${got}' (${jerr}), expected '${want}':\n${json}")
  endif()
endwhile()
string(JSON when GET "${json}" saveData/SlotManagerData SaveSlotList 0 lastSaveTime)
if(NOT when MATCHES "^[A-Z][a-z]+day, [0-9][0-9] [A-Z][a-z]+ [0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$")
  fail("dump: the slot's time is not date text: '${when}'")
endif()
string(JSON daily GET "${json}" saveData/0/PlayerData dailyRewardData)
if(daily MATCHES "RewardResult")
  fail("dump: computed results are not in the file: ${daily}")
endif()

execute_process(COMMAND ${EMULATOR} ${TOOL} check ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Each file, then the backup the game keeps of it (there once the file was saved twice).
set(kept "(ok|none kept yet)")
if(NOT rc EQUAL 0 OR NOT out MATCHES "^saveData/SlotManagerData: ok\nsaveData/SlotManagerData.bak: ${kept}\nsaveData/0/PlayerData: ok\nsaveData/0/PlayerData.bak: ${kept}\nsettingData/playerSetting: ok\nsettingData/playerSetting.bak: ${kept}\n$")
  fail("check of good files (rc=${rc}): ${out}${err}")
endif()

# Damage one file per case: the file, how, what check must say about it, and how many of
# the three files still read.
set(cases
  "saveData/0/PlayerData" "truncate" "corrupt: nrbf: stream ends early" 2
  "settingData/playerSetting" "garbage" "corrupt: nrbf: not an MS-NRBF stream" 2
  "saveData/SlotManagerData" "foreign" "corrupt: nrbf: unexpected class 'PlayerSetting'" 2
  "saveData/0/PlayerData" "remove" "missing: no such file" 2
  "saveData/0/PlayerData" "directory" "unreadable: [^\n]* is a directory, not a regular file" 2
  "settingData/playerSetting" "fifo" "unreadable: [^\n]* is a FIFO, not a regular file" 2
  "saveData/SlotManagerData" "device" "unreadable: [^\n]* is a character device, not a regular file" 2
  "saveData/SlotManagerData.bak" "garbage" "corrupt: nrbf: not an MS-NRBF stream" 3)
while(cases)
  list(POP_FRONT cases name how says wantOk)
  file(REMOVE_RECURSE "${damaged}")
  file(COPY "${dir}/" DESTINATION "${damaged}")
  set(target "${damaged}/${name}")
  if(how STREQUAL "truncate")
    execute_process(COMMAND head -c 60 "${dir}/${name}" OUTPUT_FILE "${target}")
  elseif(how STREQUAL "garbage")
    file(WRITE "${target}" "this is not a save file")
  elseif(how STREQUAL "foreign")
    file(COPY_FILE "${damaged}/settingData/playerSetting" "${target}")
  elseif(how STREQUAL "directory")
    file(REMOVE "${target}")
    file(MAKE_DIRECTORY "${target}")
  elseif(how STREQUAL "fifo")
    file(REMOVE "${target}")
    execute_process(COMMAND mkfifo "${target}")
  elseif(how STREQUAL "device")
    file(REMOVE "${target}")
    file(CREATE_LINK /dev/null "${target}" SYMBOLIC)
  else()
    file(REMOVE "${target}")
  endif()
  execute_process(COMMAND ${EMULATOR} ${TOOL} check ${damaged} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "(SlotManagerData|PlayerData|playerSetting): ok" oks "${out}")
  list(LENGTH oks okCount)
  if(rc EQUAL 0 OR NOT out MATCHES "${name}: ${says}" OR NOT okCount EQUAL wantOk OR NOT err MATCHES "${name}")
    fail("check of ${name} (${how}) (rc=${rc}): ${out}${err}")
  endif()
endwhile()

# The game moves a damaged record aside and starts over; check then reads all three and
# points at the copy kept.
file(REMOVE_RECURSE "${damaged}")
file(COPY "${dir}/" DESTINATION "${damaged}")
execute_process(COMMAND head -c 60 "${dir}/saveData/0/PlayerData" OUTPUT_FILE "${damaged}/saveData/0/PlayerData")
execute_process(COMMAND ${EMULATOR} ${APP} --headless --frames 5 --data ${damaged}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT err MATCHES "PlayerData cannot be read \\(nrbf: stream ends early")
  fail("start with a damaged record (rc=${rc}): ${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} check ${damaged} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "saveData/0/PlayerData: ok\nsaveData/0/PlayerData.bak: [^\n]*\nsaveData/0/PlayerData.corrupt: set aside by the game")
  fail("check after the game set a record aside (rc=${rc}): ${out}${err}")
endif()

# An index that lost slot 0 (its folder renamed, the index rebuilt from what is left): the
# game starts on a new record in slot 0 and keeps slot 1, and starts again the same way.
file(REMOVE_RECURSE "${damaged}")
file(COPY "${dir}/" DESTINATION "${damaged}")
file(RENAME "${damaged}/saveData/0" "${damaged}/saveData/1")
file(GLOB index_files "${damaged}/saveData/SlotManagerData*")
file(REMOVE ${index_files})
foreach(round 1 2)
  execute_process(COMMAND ${EMULATOR} ${APP} --headless --frames 5 --data ${damaged}
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
  if(NOT rc EQUAL 0)
    fail("start ${round} without slot 0 in the index (rc=${rc}): ${err}")
  endif()
endforeach()
if(NOT EXISTS "${damaged}/saveData/0/PlayerData" OR NOT EXISTS "${damaged}/saveData/1/PlayerData")
  fail("after starts without slot 0: no new record in slot 0, or slot 1 is gone")
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} check ${damaged} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "no slot 0")
  fail("check after slot 0 was put back (rc=${rc}): ${out}${err}")
endif()

foreach(args "" "dump" "frob;${dir}")
  execute_process(COMMAND ${EMULATOR} ${TOOL} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: savetool")
    fail("'savetool ${args}' gave rc=${rc}: ${err}")
  endif()
endforeach()
# --help and --version answer with exit 0; the help names both commands.
execute_process(COMMAND ${EMULATOR} ${TOOL} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: savetool" OR NOT out MATCHES "\n  dump DIR  " OR NOT out MATCHES "\n  check DIR  ")
  fail("'savetool --help' gave rc=${rc}: ${out}${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "savetool ${VERSION}\n")
  fail("'savetool --version' gave rc=${rc}: '${out}' ${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} --frob RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^savetool: unknown flag '--frob'\nusage: savetool")
  fail("'savetool --frob' gave rc=${rc}: ${err}")
endif()
file(REMOVE_RECURSE "${dir}" "${damaged}")
