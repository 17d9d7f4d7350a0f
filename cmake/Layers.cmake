# Helpers shared by every layer.

# Warnings for our own code only. They fail the build only where BEADMERGE_WERROR is on (the
# debug preset and CI): another compiler version's new warnings must not break a user's build.
function(beadmerge_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 at -O3 reports std::string's own "a" + b concatenation as overlapping memcpy
  # (-Wrestrict, a known false positive of that release); other compilers keep the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(BEADMERGE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# beadmerge_layer(<name> DIRS <dir>... [DEPS <target>...] [INCLUDES <dir>...] [EXCLUDE <regex>])
# One static library from every .cpp under the given directories (new files are
# picked up at build time, so a module needs no edit here).
function(beadmerge_layer name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;DEPS;INCLUDES" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE AND sources)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${name} has no sources yet.\n")
    list(APPEND sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  beadmerge_warnings(${name})
endfunction()

# engine_module(<module> [DEPS <target>...] [EXCLUDE <regex>]): engine_<module> from
# engine/<module>.
# Its include root (PUBLIC) is a folder of the build tree holding only engine/<module>, a
# link to the sources, and the project root is on no engine module's path: a module's
# sources reach their own headers and those of the modules they link, and the compiler
# refuses an include of a module above ("engine/app/Engine.h: No such file").
function(engine_module module)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  set(root "${PROJECT_BINARY_DIR}/include/engine_${module}")
  file(MAKE_DIRECTORY "${root}/engine")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/engine/${module}" SYMBOLIC)
  beadmerge_layer(engine_${module} DIRS ${CMAKE_CURRENT_SOURCE_DIR} INCLUDES "${root}"
    EXCLUDE "${ARG_EXCLUDE}" DEPS ${ARG_DEPS})
endfunction()
