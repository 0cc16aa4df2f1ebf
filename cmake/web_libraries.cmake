# The libraries of the browser build, which scripts/web.sh builds static from Debian's source
# packages into BRUNT_WEB_PREFIX, linked by path: Debian's emscripten has a frozen cache, so
# its own ports of these libraries cannot be used.
set(BRUNT_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the browser's libraries")
if(NOT EXISTS "${BRUNT_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no SDL2 in BRUNT_WEB_PREFIX='${BRUNT_WEB_PREFIX}': build with scripts/web.sh")
endif()

# Exceptions are off by default in emscripten; the game and its libraries use them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(brunt_web_libraries INTERFACE)
target_include_directories(brunt_web_libraries SYSTEM INTERFACE
  "${BRUNT_WEB_PREFIX}/include" "${BRUNT_WEB_PREFIX}/include/SDL2")
# In link order: each before what it uses.
foreach(lib SDL2_ttf freetype SDL2_mixer SDL2_image box2d SDL2)
  set(file "${BRUNT_WEB_PREFIX}/lib/lib${lib}.a")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: build with scripts/web.sh")
  endif()
  target_link_libraries(brunt_web_libraries INTERFACE "${file}")
endforeach()

# Header only.
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${BRUNT_WEB_PREFIX}/include")
