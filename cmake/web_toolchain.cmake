# The browser build: emscripten's own toolchain, plus the library prefix that tools/web_prefix.sh
# builds from Debian's source packages (its folder in SKYRAMP_WEB_PREFIX, or the cache's link).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT SKYRAMP_WEB_PREFIX)
  if(DEFINED ENV{SKYRAMP_WEB_PREFIX})
    set(SKYRAMP_WEB_PREFIX "$ENV{SKYRAMP_WEB_PREFIX}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(SKYRAMP_WEB_PREFIX "$ENV{XDG_CACHE_HOME}/skyramp-web/prefix")
  else()
    set(SKYRAMP_WEB_PREFIX "$ENV{HOME}/.cache/skyramp-web/prefix")
  endif()
endif()
set(SKYRAMP_WEB_PREFIX "${SKYRAMP_WEB_PREFIX}" CACHE PATH "Libraries built for the browser by tools/web_prefix.sh")
list(APPEND CMAKE_FIND_ROOT_PATH "${SKYRAMP_WEB_PREFIX}")
# -O2: -O3 makes the page larger for no frame rate the game needs.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
