find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Packaged REQUIRED IMPORTED_TARGET
    bullet-float64 egl freetype2 glesv2 harfbuzz libavcodec libavformat libavutil libcrypto libcurl libswresample libswscale
    libunibreak openal pugixml sdl2 stb zlib)
find_library(TINYGLTF tinygltf REQUIRED)

# Only the engine sees these.
set(ENGINE_LIBRARIES PkgConfig::Packaged ${TINYGLTF} Threads::Threads)
