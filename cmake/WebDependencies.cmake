# The browser build's libraries: static WebAssembly builds of Debian's own sources that
# scripts/web keeps in its cache (PLUMORA_WEB_PREFIX), found under the usual target names.
set(PLUMORA_WEB_PREFIX "$ENV{PLUMORA_WEB_PREFIX}" CACHE PATH "Where scripts/web installed the browser build's libraries")
if(NOT IS_DIRECTORY "${PLUMORA_WEB_PREFIX}/lib")
  message(FATAL_ERROR "No browser libraries in '${PLUMORA_WEB_PREFIX}': build with scripts/web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${PLUMORA_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${PLUMORA_WEB_PREFIX}")

# Ours, not the SDL2 config emscripten's sysroot carries (which asks for its download port).
find_package(SDL2 REQUIRED CONFIG PATHS "${PLUMORA_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
find_package(box2d REQUIRED CONFIG)
find_package(Freetype REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# Static-only builds export their targets with a -static suffix.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

function(plumora_web_library name file)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${PLUMORA_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${PLUMORA_WEB_PREFIX}/include")
endfunction()
plumora_web_library(SQLite::SQLite3 libsqlite3.a)
plumora_web_library(OpenSSL::Crypto libcrypto.a)

# Header-only libraries, copied from the host's Debian packages.
foreach(lib nlohmann_json::nlohmann_json CLI11::CLI11 PkgConfig::STB)
  string(REPLACE "::" "_" plain ${lib})
  add_library(${plain} INTERFACE)
  target_include_directories(${plain} SYSTEM INTERFACE "${PLUMORA_WEB_PREFIX}/include")
  add_library(${lib} ALIAS ${plain})
endforeach()
target_include_directories(PkgConfig_STB SYSTEM INTERFACE "${PLUMORA_WEB_PREFIX}/include/stb")
# Debian ships stb's implementations compiled for the host only: the browser build compiles
# the one the game uses.
file(WRITE ${CMAKE_BINARY_DIR}/stb_rect_pack.c "#define STB_RECT_PACK_IMPLEMENTATION\n#include <stb_rect_pack.h>\n")
add_library(plumora_web_stb STATIC ${CMAKE_BINARY_DIR}/stb_rect_pack.c)
target_include_directories(plumora_web_stb SYSTEM PRIVATE "${PLUMORA_WEB_PREFIX}/include/stb")
target_link_libraries(PkgConfig_STB INTERFACE plumora_web_stb)
# One thread: the page runs the game in the browser's frames.
add_library(Threads::Threads INTERFACE IMPORTED)

# The game's font: scripts/web copies it beside the other libraries' files.
set(PLUMORA_FONT_DIR "/usr/share/fonts/truetype/comfortaa" CACHE PATH "Directory holding Comfortaa-*.ttf")
