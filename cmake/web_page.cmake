# The page: skyramp.html (the shell), skyramp.js, skyramp.wasm, skyramp.worker.js and
# skyramp.data (the assets folder, and the two UI fonts in /fonts, which the page names in
# SKYRAMP_FONT_DIR: a browser has no fontconfig).
# The same skyramp.js runs the headless demo under Node.
# A web worker starts only while the page's thread is free, so a thread the game waits for must
# come from workers made with the page: the pool covers what runs at once at start-up (the
# ad SDKs' and the games service's workers, fonts, pictures, row-parallel painting). Past it a
# new thread fails at once instead of waiting for ever; the game then does that work itself.
set(SKYRAMP_WEB_POOL 12 CACHE STRING "Web workers started with the page")
set(SKYRAMP_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are")
set(web_shell "${PROJECT_SOURCE_DIR}/src/app/web/shell.html")
set_target_properties(skyramp PROPERTIES SUFFIX ".html")
# SDL's sound resumes the page's audio at the first touch or key through these (a file, as the
# names' dollar signs do not survive the build tool's command line).
file(WRITE "${CMAKE_BINARY_DIR}/web_library_funcs.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(skyramp PRIVATE
  -fexceptions
  -sENVIRONMENT=web,worker,node
  -sPTHREAD_POOL_SIZE=${SKYRAMP_WEB_POOL}
  -sPTHREAD_POOL_SIZE_STRICT=2
  -sINITIAL_MEMORY=268435456
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sEXIT_RUNTIME=1
  -sMINIFY_HTML=0
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['callMain','ccall','ENV','FS','IDBFS','addRunDependency','removeRunDependency']"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web_library_funcs.json"
  # Growing memory slows the page's own JavaScript a little; the game's code is wasm.
  -Wno-pthreads-mem-growth
  -lidbfs.js
  "SHELL:--shell-file ${web_shell}"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${SKYRAMP_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${SKYRAMP_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET skyramp APPEND PROPERTY LINK_DEPENDS "${web_shell}")
