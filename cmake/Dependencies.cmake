# The Debian packages that provide these are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 bullet freetype2 harfbuzz fontconfig icu-i18n icu-uc yaml-0.1 openal
  alsa sndfile libmpg123 kissfft-float zlib x11)
find_library(TinyGltfLibrary tinygltf REQUIRED)
find_library(MbedCryptoLibrary mbedcrypto REQUIRED)

# The only third-party headers that appear outside the engine's source files.
add_library(crimp_public_libraries INTERFACE)
target_link_libraries(crimp_public_libraries INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(crimp_public_libraries INTERFACE
  GLM_FORCE_CTOR_INIT CRIMP_VERSION="${PROJECT_VERSION}")

add_library(crimp_engine_libraries INTERFACE)
target_link_libraries(crimp_engine_libraries INTERFACE
  PkgConfig::SystemLibraries ${TinyGltfLibrary} ${MbedCryptoLibrary})

add_library(crimp_tool_libraries INTERFACE)
target_link_libraries(crimp_tool_libraries INTERFACE CLI11::CLI11)
