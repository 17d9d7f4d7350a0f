cmake_minimum_required(VERSION 3.25)
# Fails when a layer includes a header of a layer above it:
#   engine/ sees only engine/, and each engine module only itself and the modules it links
#   (BELOW_<module>: a comma-separated list, worked out from the link graph);
#   sdk/ sees engine/; src/ never sees content/ or apps/; the framework never sees Scripts/;
#   content/ never sees apps/, the tests or the test harness; apps/ never sees the tests;
#   tests/engine sees no game, tests/framework no Scripts/ and no content/;
#   engine/core, the root, includes no other module and names no class of one in its code
#   (a forward declaration reaches up as surely as an include).
set(bad "")

# check(<files> <regex>): every include line of the files matching the regex is reported.
function(check files regex)
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${regex}")
    if(lines)
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      list(APPEND bad "${rel}: ${lines}")
    endif()
  endforeach()
  set(bad "${bad}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/SourcesOf.cmake)

sources_of(engine_files engine)
check("${engine_files}" "(src|content|apps|sdk|tests|bench)/")
sources_of(sdk_files sdk)
check("${sdk_files}" "(src|content|apps|tests|bench|Frame|Scripts|Tools)/")
sources_of(src_files src)
check("${src_files}" "(content|apps|tests|bench)/")
# src/ includes are rooted at src/, so a framework file naming Scripts/ reaches up too.
sources_of(frame_files src/Frame src/Tools)
check("${frame_files}" "(src/)?Scripts/")
sources_of(content_files content)
check("${content_files}" "(apps|tests|bench|engine/testing)/")
# The sandbox stands on the engine and the framework only: no game, no authored game content.
sources_of(sandbox_files sandbox)
check("${sandbox_files}" "(src/)?(Scripts|content|apps|tests|bench)/")
sources_of(app_files apps)
check("${app_files}" "(tests|bench)/")
# The bot's library sits under the apps but below them: it never reaches into an app.
sources_of(autoplay_files apps/autoplay)
check("${autoplay_files}" "apps/(game|savetool)/")
sources_of(engine_test_files tests/engine)
check("${engine_test_files}" "(src|content|sdk|Frame|Scripts|Tools)/")

sources_of(framework_test_files tests/framework)
check("${framework_test_files}" "(content|src/Scripts|Scripts)/")

# Inside engine/: a module includes only itself and the modules below it.
file(GLOB module_dirs LIST_DIRECTORIES true "${ROOT}/engine/*")
foreach(dir IN LISTS module_dirs)
  if(NOT IS_DIRECTORY "${dir}")
    continue()
  endif()
  get_filename_component(module "${dir}" NAME)
  if(NOT DEFINED BELOW_${module})
    list(APPEND bad "engine/${module}: a module with no library (add engine/${module}/CMakeLists.txt)")
    continue()
  endif()
  string(REPLACE "," ";" allowed "${module};${BELOW_${module}}")
  file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]engine/[a-z_]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ".*[\"<]engine/([a-z_]+)/.*" "\\1" included "${line}")
      if(NOT included IN_LIST allowed)
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        list(APPEND bad "${rel}: ${line} (engine/${module} links only: ${BELOW_${module}})")
      endif()
    endforeach()
  endforeach()
endforeach()

# The root names nothing above it: every header of another engine module is a class name
# (one class per header) that core's code lines (comments aside) must not mention.
file(GLOB_RECURSE above_headers "${ROOT}/engine/*.h")
set(above_names "")
foreach(h IN LISTS above_headers)
  file(RELATIVE_PATH rel "${ROOT}/engine" "${h}")
  if(NOT rel MATCHES "^core/")
    get_filename_component(name "${h}" NAME_WE)
    list(APPEND above_names "${name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES above_names)
file(GLOB_RECURSE core_files "${ROOT}/engine/core/*.h" "${ROOT}/engine/core/*.cpp")
foreach(f IN LISTS core_files)
  file(STRINGS "${f}" lines)
  file(RELATIVE_PATH rel "${ROOT}" "${f}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "#[ \t]*include[ \t]*[\"<]engine/([a-z_]+)/" AND NOT CMAKE_MATCH_1 STREQUAL "core")
      list(APPEND bad "${rel}: ${line} (engine/core is the root: it includes no other module)")
      continue()
    endif()
    foreach(name IN LISTS above_names)
      if(code MATCHES "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
        list(APPEND bad "${rel}: ${line} (names ${name}, a class above engine/core)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "includes that point up a layer:\n  ${text}")
endif()
message(STATUS "layering holds")
