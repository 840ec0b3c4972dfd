# The page that runs the game in a browser: the program, its content and fonts, and the page around them.
# Included from src/CMakeLists.txt for the browser build only.

set(web ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
set(font_folder /usr/share/fonts/truetype/noto)
set(fonts NotoSansArabic-Regular.ttf NotoSansArabic-Bold.ttf NotoSans-Regular.ttf NotoSans-Bold.ttf
  NotoSansSymbols-Regular.ttf NotoSansSymbols-Bold.ttf NotoSansSymbols2-Regular.ttf)
set(packed "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
foreach(font IN LISTS fonts)
  list(APPEND packed "SHELL:--preload-file ${font_folder}/${font}@${font_folder}/${font}")
endforeach()

target_link_options(shabgard PRIVATE
  -pthread -fexceptions
  # As many as the atlas's helpers (one a processor, of at most eight: see start.js) and the long-lived
  # threads together.
  "-sPTHREAD_POOL_SIZE=navigator.hardwareConcurrency+4"
  -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2147483648
  -sFETCH=1 -lopenal -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_main,_free
  "SHELL:--pre-js ${web}/page/start.js"
  ${packed})
set_property(TARGET shabgard APPEND PROPERTY LINK_DEPENDS ${web}/page/start.js)
set_target_properties(shabgard PROPERTIES SUFFIX .js)

configure_file(${web}/page/index.html ${PROJECT_BINARY_DIR}/index.html COPYONLY)
