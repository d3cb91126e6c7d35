// Pictures written by the raster classes, read by readers that are not ours:
// gdk-pixbuf (its own BMP, GIF, ICO and TIFF loaders, libjpeg for JPEG) through
// its thumbnailer at the picture's own size, libpng through cairo, and libtiff.
#include <gtest/gtest.h>

#include <cairo.h>
#include <tiffio.h>

#include <cstdlib>

#include "batch/raster/CRasterImage.h"
#include "tests/batch/raster_test_images.h"

namespace {

// Each test saves a CRasterImage to a temporary file, has an outside library decode that file, and
// compares the result with the image still in memory. Both sides are lists of 0xRRGGBB values, top
// row first: top_down_colors gives the expected one. The thumbnailer route goes through a second
// file, since its PNG output is read back with cairo_png_pixels. A failed read or a wrong size
// gives an empty list, so the comparison in the test reports it.
constexpr const char* k_thumbnailer = "/usr/bin/gdk-pixbuf-thumbnailer";

// The pixels of a PNG file read by cairo (libpng), top row first; empty when unreadable.
std::vector<uint32_t> cairo_png_pixels(const std::filesystem::path& png, int32_t& w, int32_t& h) {
  // Cairo returns a surface object even when the file can't be read, so the status decides, and
  // the destroy below is due either way.
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  std::vector<uint32_t> out;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    w = cairo_image_surface_get_width(s);
    h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are found by the stride in bytes, which may exceed 4 * w; the mask drops the top byte,
    // which is not colour.
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        out.push_back(reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(s);
  return out;
}

// Our image's colours, top row first, as the readers above give them.
std::vector<uint32_t> top_down_colors(const CRasterImage& image) {
  std::vector<uint32_t> out;
  // Row 0 of the raster class is the bottom row, so the count runs down from the height less one.
  for (int32_t y = image.GetHeight() - 1; y >= 0; --y)
    for (int32_t x = 0; x < image.GetWidth(); ++x) out.push_back(image.GetPixelColor(x, y));
  return out;
}

// The -s option bounds the longer side: a 21x5 picture asks for 21 and so is not rescaled.
std::vector<uint32_t> pixbuf_pixels(const std::filesystem::path& picture, const CRasterImage& image) {
  const auto png = vq::test::temp_path("pixbuf.png");
  const std::string command = std::string(k_thumbnailer) + " -s " +
                              std::to_string(std::max(image.GetWidth(), image.GetHeight())) + " '" +
                              picture.string() + "' '" + png.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  int32_t w = 0, h = 0;
  auto pixels = cairo_png_pixels(png, w, h);
  // An unreadable PNG leaves both sizes at 0 and is refused here too, as is a rescaled picture.
  if (w != image.GetWidth() || h != image.GetHeight()) return {};
  return pixels;
}

struct outside_case {
  const char* name;
  int32_t format;
  int32_t bits;
  int32_t w, h;
  bool noise;  // random indices: fills the GIF code table
};

class OutsideReader : public ::testing::TestWithParam<outside_case> {};

TEST_P(OutsideReader, GdkPixbufReadsTheSamePixels) {
  ASSERT_TRUE(std::filesystem::exists(k_thumbnailer)) << "tools/install-deps installs libgdk-pixbuf2.0-bin";
  const outside_case c = GetParam();
  CRasterImage image;
  if (c.bits == 24) {
    vq::test::make_rgb_image(image, c.w, c.h, 3);
  } else if (c.noise) {
    vq::test::make_noise_image(image, c.w, c.h, c.bits, 11);
  } else {
    vq::test::make_palette_image(image, c.w, c.h, c.bits, 2);
  }
  const auto path = vq::test::temp_path(c.name);
  ASSERT_EQ(image.SaveFile(path, c.format), 1);
  EXPECT_EQ(pixbuf_pixels(path, image), top_down_colors(image));
}

// A width of 21 makes BMP rows need padding: 3 bytes to 4 at 1 bit, 63 to 64 at 24 bits. The
// 256x120 noise has 30720 pixels, enough to fill the 4096 GIF codes.
INSTANTIATE_TEST_SUITE_P(
    Formats, OutsideReader,
    ::testing::Values(outside_case{"a.bmp", raster_bmp, 1, 21, 5, false}, outside_case{"b.bmp", raster_bmp, 4, 21, 5, false},
                      outside_case{"c.bmp", raster_bmp, 8, 21, 5, false}, outside_case{"d.bmp", raster_bmp, 24, 21, 5, false},
                      outside_case{"a.gif", raster_gif, 1, 33, 7, true}, outside_case{"b.gif", raster_gif, 4, 33, 7, true},
                      outside_case{"c.gif", raster_gif, 8, 33, 7, false},
                      outside_case{"full.gif", raster_gif, 8, 256, 120, true},
                      outside_case{"a.ico", raster_ico, 4, 32, 32, false}, outside_case{"b.ico", raster_ico, 8, 16, 16, false},
                      outside_case{"a.tif", raster_tiff, 1, 40, 6, false}, outside_case{"b.tif", raster_tiff, 8, 40, 6, false},
                      outside_case{"c.tif", raster_tiff, 24, 40, 6, false}),
    [](const auto& info) {
      // Test names may not hold a dot, so "a.bmp" becomes "a_bmp"; file names must therefore stay
      // distinct.
      std::string n = info.param.name;
      n[n.find('.')] = '_';
      return n;
    });

TEST(OutsideReaders, LibpngThroughCairoReadsOurPng) {
  for (int32_t bits : {1, 4, 8, 24}) {
    CRasterImage image;
    if (bits == 24) vq::test::make_rgb_image(image, 19, 4, 8); else vq::test::make_palette_image(image, 19, 4, bits, 1);
    const auto path = vq::test::temp_path("o.png");
    ASSERT_EQ(image.SaveFile(path, raster_png), 1);
    int32_t w = 0, h = 0;
    EXPECT_EQ(cairo_png_pixels(path, w, h), top_down_colors(image)) << bits;
  }
}

TEST(OutsideReaders, LibjpegThroughPixbufReadsOurJpeg) {
  CRasterImage image;
  vq::test::make_rgb_image(image, 48, 32, 0, true);
  // JPEG is lossy, so top quality keeps the error within the tolerance of 8 per channel checked
  // below.
  image.quality = 100;
  const auto path = vq::test::temp_path("o.jpg");
  ASSERT_EQ(image.SaveFile(path, raster_jpeg), 1);
  const auto theirs = pixbuf_pixels(path, image);
  const auto ours = top_down_colors(image);
  // Must stop here on a mismatch, as the loop indexes both lists by the size of ours.
  ASSERT_EQ(theirs.size(), ours.size());
  for (size_t i = 0; i < ours.size(); ++i)
    for (int shift : {0, 8, 16}) ASSERT_LE(std::abs(int((ours[i] >> shift) & 0xFF) - int((theirs[i] >> shift) & 0xFF)), 8);
}

TEST(OutsideReaders, LibtiffReadsOurRgbTiff) {
  CRasterImage image;
  vq::test::make_rgb_image(image, 23, 9, 4);
  const auto path = vq::test::temp_path("o.tif");
  ASSERT_EQ(image.SaveFile(path, raster_tiff), 1);
  TIFF* t = TIFFOpen(path.c_str(), "r");
  ASSERT_NE(t, nullptr);
  std::vector<uint32_t> raster(23 * 9);
  // Without the orientation argument libtiff would give the bottom row first. The final 0 lets it
  // go on after a read error, which the colour comparison then has to catch.
  ASSERT_TRUE(TIFFReadRGBAImageOriented(t, 23, 9, raster.data(), ORIENTATION_TOPLEFT, 0));
  TIFFClose(t);
  std::vector<uint32_t> theirs;
  // Libtiff packs red in the lowest byte: opaque red is 0xFF0000FF there and becomes 0xFF0000
  // here.
  for (uint32_t p : raster) theirs.push_back((TIFFGetR(p) << 16) | (TIFFGetG(p) << 8) | TIFFGetB(p));
  EXPECT_EQ(theirs, top_down_colors(image));
}

}  // namespace
