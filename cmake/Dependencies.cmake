# Every outside library the project uses, found once. scripts/install-deps installs them all.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
# The score-board server: cpp-httplib (Debian ships it compiled, with its flags in pkg-config)
# and libpq for its PostgreSQL backend.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# stb_rect_pack packs the sprites into the drawing's texture atlases (Debian's libstb).
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(PostgreSQL REQUIRED)
if(PLUMORA_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PLUMORA_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The game's font, from Debian's fonts-comfortaa.
set(PLUMORA_FONT_DIR "/usr/share/fonts/truetype/comfortaa" CACHE PATH "Directory holding Comfortaa-*.ttf")
