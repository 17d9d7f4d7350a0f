# The web build (emscripten): libraries from the cache that scripts/web-deps fills, the
# header-only ones through its folder of links (never the host's whole /usr/include, which
# brings glibc's headers), and no threads anywhere.
set(BEADMERGE_WEB_CACHE "$ENV{BEADMERGE_WEB_CACHE}" CACHE PATH "scripts/web-deps's cache folder")
if(NOT IS_DIRECTORY "${BEADMERGE_WEB_CACHE}/prefix")
  message(FATAL_ERROR "no web libraries in '${BEADMERGE_WEB_CACHE}': run scripts/web")
endif()
set(BEADMERGE_WEB_PREFIX "${BEADMERGE_WEB_CACHE}/prefix")
set(ENV{PKG_CONFIG_LIBDIR} "${BEADMERGE_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${BEADMERGE_WEB_PREFIX}")

# Work that would go to a thread runs inline or on the frame.
add_compile_definitions(ENGINE_NO_THREADS=1)
# The routines and the save readers catch exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# beadmerge_header_library(<target> [definitions...])
function(beadmerge_header_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${BEADMERGE_WEB_CACHE}/headers"
    INTERFACE_COMPILE_DEFINITIONS "${ARGN}")
endfunction()
beadmerge_header_library(fmt::fmt FMT_HEADER_ONLY=1)
beadmerge_header_library(spdlog::spdlog SPDLOG_HEADER_ONLY=1 SPDLOG_FMT_EXTERNAL=1 FMT_HEADER_ONLY=1)
beadmerge_header_library(glm::glm)
beadmerge_header_library(nlohmann_json::nlohmann_json)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

