# The browser build's libraries, as the same targets the desktop's find_package and pkg-config
# calls make. They are linked by their archive paths: emcc's -l names would reach for its own
# (absent) ports instead.
set(web_prefix "${SKYRAMP_WEB_PREFIX}")
if(NOT EXISTS "${web_prefix}/lib/libSDL2.a")
  message(FATAL_ERROR "no web library prefix at ${web_prefix}: run tools/web_prefix.sh first")
endif()

# Exceptions are real (a throw must reach its catch, not abort), and the game's workers run as
# web workers, which need -pthread on every object.
add_compile_options(-pthread -fexceptions)
# EM_ASM blocks name their arguments $0, $1; this libc++ has coroutines only under experimental/.
list(APPEND SKYRAMP_WARNINGS -Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread)
add_library(Threads::Threads INTERFACE IMPORTED)

function(skyramp_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(libs ${ARGN})
  list(TRANSFORM libs PREPEND "${web_prefix}/lib/")
  target_link_libraries(${target} INTERFACE ${libs})
  target_include_directories(${target} SYSTEM INTERFACE "${web_prefix}/include")
endfunction()

skyramp_web_library(SQLite::SQLite3 libsqlite3.a)
skyramp_web_library(fmt::fmt libfmt.a)
skyramp_web_library(nlohmann_json::nlohmann_json)
skyramp_web_library(PkgConfig::SDL2 libSDL2.a)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE "${web_prefix}/include/SDL2")
skyramp_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a libSDL2.a)
target_include_directories(PkgConfig::SDL2_MIXER SYSTEM INTERFACE "${web_prefix}/include/SDL2")
skyramp_web_library(PkgConfig::BULLET libBulletDynamics.a libBulletCollision.a libLinearMath.a)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE "${web_prefix}/include/bullet")
# WebGL2 is emcc's own GLES 3 library: no loader, no desktop GL.
skyramp_web_library(PkgConfig::GLEW)
skyramp_web_library(OpenGL::GL)
skyramp_web_library(stb libstb.a)
skyramp_web_library(skyramp_imgui libimgui.a libstb.a)
target_include_directories(skyramp_imgui SYSTEM INTERFACE "${web_prefix}/include/imgui")
