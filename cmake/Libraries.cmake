find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
# Shaping, the order of right-to-left text, and where a cluster and a line may end.
pkg_check_modules(Shaping REQUIRED IMPORTED_TARGET harfbuzz fribidi icu-uc)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
# A small HTTP server for the tests of the game's own client.
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Redis REQUIRED IMPORTED_TARGET hiredis)

# These only repeat feature macros that C++ has anyway, and would keep the precompiled header from being used.
set_target_properties(PkgConfig::Sdl PkgConfig::Rsvg PkgConfig::Redis PROPERTIES INTERFACE_COMPILE_OPTIONS "")

set(ENGINE_LIBRARIES PkgConfig::Sdl PkgConfig::Gles PkgConfig::FreeType PkgConfig::Shaping PkgConfig::Sqlite PkgConfig::Curl
    PkgConfig::Crypto PkgConfig::Png PkgConfig::Zip spdlog::spdlog Threads::Threads)
