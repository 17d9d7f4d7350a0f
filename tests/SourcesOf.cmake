# sources_of(<out> <dir>...): every .h and .cpp below the given folders of ${ROOT}, for the
# layering scripts.
function(sources_of out)
  set(found "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE part "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
    list(APPEND found ${part})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
