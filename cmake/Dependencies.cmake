# System libraries, all from Debian (installed by tools/install-deps).
# Each one is wrapped in a vq_* INTERFACE target so the layers name one thing.
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(GTest REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(XercesC REQUIRED)
find_package(XalanC REQUIRED)

pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft cairo-png)
add_library(vq_cairo INTERFACE)
target_link_libraries(vq_cairo INTERFACE PkgConfig::CAIRO)

# The toolkit's main loop (GLib under GTK): the window asks how deeply loops nest,
# and listens to a signal of the main window (GObject).
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0 gobject-2.0)
add_library(vq_glib INTERFACE)
target_link_libraries(vq_glib INTERFACE PkgConfig::GLIB)

# The toolkit itself, for the one thing wx does not pass on: a double click on the
# title a floating bar's mini frame draws.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
add_library(vq_gtk INTERFACE)
target_link_libraries(vq_gtk INTERFACE PkgConfig::GTK3)

pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
add_library(vq_minizip INTERFACE)
target_link_libraries(vq_minizip INTERFACE PkgConfig::MINIZIP)

pkg_check_modules(ESPEAK_NG REQUIRED IMPORTED_TARGET espeak-ng)
add_library(vq_espeak INTERFACE)
target_link_libraries(vq_espeak INTERFACE PkgConfig::ESPEAK_NG)

# libharu ships neither a .pc file nor a CMake config.
find_path(HPDF_INCLUDE_DIR hpdf.h REQUIRED)
find_library(HPDF_LIBRARY hpdf REQUIRED)
add_library(vq_hpdf INTERFACE)
target_include_directories(vq_hpdf INTERFACE ${HPDF_INCLUDE_DIR})
target_link_libraries(vq_hpdf INTERFACE ${HPDF_LIBRARY} PNG::PNG ZLIB::ZLIB)

add_library(vq_xml INTERFACE)
target_link_libraries(vq_xml INTERFACE XercesC::XercesC XalanC::XalanC)

add_library(vq_images INTERFACE)
target_link_libraries(vq_images INTERFACE PNG::PNG JPEG::JPEG TIFF::TIFF)

# wxWidgets gives variables only; the GUI layers link vq_wx.
find_package(wxWidgets 3.2 COMPONENTS aui core base net html adv REQUIRED)
add_library(vq_wx INTERFACE)
target_include_directories(vq_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(vq_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(vq_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(vq_wx INTERFACE ${wxWidgets_LIBRARIES})

find_package(benchmark QUIET)
