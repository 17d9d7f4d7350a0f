# The installed game runs on its own: installed to a fresh prefix, moved to another place,
# it starts headless from the data under that prefix. With those data taken away it must
# refuse to start, which shows it reads nothing from the source or build tree.
string(RANDOM LENGTH 8 tag)
set(work "${WORK}/install-check-${tag}")
file(REMOVE_RECURSE "${work}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${work}/staged"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (rc=${rc}): ${out}${err}")
endif()
file(RENAME "${work}/staged" "${work}/moved")
set(prefix "${work}/moved")
set(id ${APP_ID})
set(desktop_files share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
    share/man/man6/beadmerge.6 share/man/man1/savetool.1)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND desktop_files share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(installed bin/beadmerge bin/savetool share/beadmerge/data/bracelets.json share/beadmerge/data/sdk_settings.json
                  share/doc/beadmerge/LICENSE share/doc/beadmerge/THIRD-PARTY-NOTICES.md ${desktop_files})
  if(NOT EXISTS "${prefix}/${installed}")
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "install lacks ${installed}")
  endif()
endforeach()
if(IS_SYMLINK "${prefix}/share/beadmerge/data")
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "the installed data are a link, not a copy")
endif()

# What a desktop reads, checked by the validators distributions use (offline: no URL is fetched).
foreach(check "desktop-file-validate;${prefix}/share/applications/${id}.desktop"
              "appstreamcli;validate;--no-net;${prefix}/share/metainfo/${id}.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: " OR err MATCHES "(^|\n)[EW]: ")
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "'${check}' failed (rc=${rc}): ${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${EMULATOR} "${prefix}/bin/beadmerge" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
file(READ "${prefix}/share/man/man6/beadmerge.6" man)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^beadmerge [0-9.]+\n$" OR NOT man MATCHES "^\\.TH BEADMERGE 6 ")
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "installed beadmerge --version or its man page (rc=${rc}): ${out}")
endif()

function(run_installed result_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=BEADMERGE_CONTENT
                          ${EMULATOR} "${prefix}/bin/beadmerge" --headless --frames 30 --data "${work}/player"
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(${result_var} "${rc}" PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

run_installed(rc out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "ran 30 frames")
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "installed app failed (rc=${rc}): ${out}")
endif()
execute_process(COMMAND ${EMULATOR} "${prefix}/bin/savetool" check "${work}/player"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "installed savetool failed (rc=${rc}): ${out}${err}")
endif()

file(RENAME "${prefix}/share" "${work}/share-aside")
run_installed(rc out)
file(REMOVE_RECURSE "${work}")
if(rc EQUAL 0 OR NOT out MATCHES "bracelets.json|audio_clips.json")
  message(FATAL_ERROR "installed app started without its data (rc=${rc}): ${out}")
endif()
