# Every library comes from the system; ./dev installs the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED
  sdl2 SDL2_image SDL2_ttf SDL2_mixer libcurl sqlite3 libcrypto libssl pugixml libzip zlib fmt)
