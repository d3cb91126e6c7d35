# System libraries, all from Debian (installed by tools/install-deps).
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft cairo-png)
add_library(vq_cairo INTERFACE)
target_link_libraries(vq_cairo INTERFACE PkgConfig::CAIRO)

find_package(benchmark QUIET)
