// The white background of PNG pictures made transparent by luminance, the
// resolution chunk from "PNGRes", and the tRNS fallback.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "batch/picture/png_transparency.h"
#include "batch/raster/CRasterImage.h"
#include "platform/memory_profile_store.h"
#include "platform/profile_store.h"
#include "tests/batch/raster_test_images.h"

namespace {

using vq::test::read_bytes;
using vq::test::temp_path;

class PngTransparency : public ::testing::Test {
 protected:
  void SetUp() override { vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>()); }
  void TearDown() override { vq::platform::reset_profile(); }
};

// A 24-bit PNG of the given colours in one row.
std::filesystem::path write_rgb_png(const std::vector<uint32_t>& colors) {
  CRasterImage image;
  image.Create(int32_t(colors.size()), 1, 24);
  for (size_t x = 0; x < colors.size(); ++x) {
    uint8_t* p = image.GetRow(0) + 3 * x;
    p[0] = uint8_t(colors[x]);
    p[1] = uint8_t(colors[x] >> 8);
    p[2] = uint8_t(colors[x] >> 16);
  }
  const auto path = temp_path("row.png");
  EXPECT_EQ(image.SaveFile(path, raster_png), 1);
  return path;
}

struct decoded_png {
  int color_type = -1;
  std::vector<uint8_t> rgba;  // row 0 only
  bool has_phys = false;
  png_uint_32 x_ppm = 0;
  bool has_trns = false;
};

decoded_png decode(const std::filesystem::path& path) {
  decoded_png out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_read_info(png, info);
  out.color_type = png_get_color_type(png, info);
  png_uint_32 y_ppm = 0;
  int unit = 0;
  out.has_phys = png_get_pHYs(png, info, &out.x_ppm, &y_ppm, &unit) != 0;
  out.has_trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);
  png_set_filler(png, 255, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  std::vector<std::vector<uint8_t>> rows(height, std::vector<uint8_t>(png_get_rowbytes(png, info)));
  std::vector<png_bytep> pointers;
  for (auto& r : rows) pointers.push_back(r.data());
  png_read_image(png, pointers.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  out.rgba = rows.at(0);
  return out;
}

TEST(AlphaFromLuminance, Rule) {
  struct row {
    uint8_t r, g, b;
    int alpha;
  };
  // clang-format off
  const row rows[] = {
      {255, 255, 255, 0},    // the white background disappears
      {200, 200, 200, 110},
      {129, 129, 129, 252},
      {128, 128, 128, 255},  // greys of 128 and darker stay opaque
      {0, 0, 0, 255},
      {255, 0, 0, 255},      // clear colours stay opaque
      {230, 235, 245, 40},   // nearly grey and light: 2 x (255 - 234.6), truncated
      {150, 155, 160, 255},  // nearly grey but too dark (t = 201.9 is not below 127)
      {250, 200, 250, 255},  // light but not nearly grey
  };
  // clang-format on
  for (const row& r : rows)
    EXPECT_EQ(alpha_from_luminance(r.r, r.g, r.b, 200), r.alpha) << int(r.r) << "," << int(r.g) << "," << int(r.b);
  EXPECT_EQ(alpha_from_luminance(200, 200, 200, 100), 55);
}

TEST_F(PngTransparency, WhiteGoesBlackStaysEdgesFade) {
  const auto path = write_rgb_png({0xFFFFFF, 0x000000, 0xC8C8C8, 0xFF0000});
  ASSERT_TRUE(make_png_background_transparent(path));
  const decoded_png png = decode(path);
  EXPECT_EQ(png.color_type, PNG_COLOR_TYPE_RGB_ALPHA);
  ASSERT_EQ(png.rgba.size(), 16u);
  const uint8_t expected[16] = {255, 255, 255, 0, 0, 0, 0, 255, 200, 200, 200, 110, 255, 0, 0, 255};
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(png.rgba[i], expected[i]) << i;
}

TEST_F(PngTransparency, ResolutionChunkFollowsTheSetting) {
  struct row {
    int32_t dpi;  // 0: not set
    uint32_t ppm;  // 0: no chunk
  };
  const row rows[] = {{0, 2835}, {72, 2835}, {300, 11811}, {36, 1417}, {1200, 47244}, {35, 0}, {30, 0}, {1500, 0}};
  for (const row& r : rows) {
    if (r.dpi) vq::platform::get_profile().write_int("VQSetting", "PNGRes", r.dpi);
    const auto path = write_rgb_png({0xFFFFFF});
    ASSERT_TRUE(make_png_background_transparent(path));
    const decoded_png png = decode(path);
    EXPECT_EQ(png.has_phys, r.ppm != 0) << r.dpi;
    EXPECT_EQ(png.x_ppm, r.ppm) << r.dpi;
  }
}

TEST_F(PngTransparency, NotAPngLeavesTheFileAlone) {
  const auto path = temp_path("not.png");
  vq::test::write_bytes(path, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', '!'});
  EXPECT_FALSE(make_png_background_transparent(path));
  EXPECT_FALSE(mark_png_white_transparent(path));
  EXPECT_EQ(read_bytes(path).size(), 10u);
  // Cut short after its header: refused, not written back truncated.
  const auto whole = read_bytes(write_rgb_png({0xFFFFFF, 0, 0xFFFFFF}));
  const auto cut = temp_path("cut.png");
  vq::test::write_bytes(cut, std::vector<uint8_t>(whole.begin(), whole.begin() + 40));
  EXPECT_FALSE(make_png_background_transparent(cut));
  EXPECT_EQ(read_bytes(cut).size(), 40u);
  EXPECT_FALSE(make_png_background_transparent(temp_path("missing.png")));
}

TEST_F(PngTransparency, FallbackNamesWhiteInATrnsChunk) {
  const auto path = write_rgb_png({0xFFFFFF, 0x000000});
  ASSERT_TRUE(mark_png_white_transparent(path));
  const decoded_png png = decode(path);
  EXPECT_EQ(png.color_type, PNG_COLOR_TYPE_RGB);
  EXPECT_TRUE(png.has_trns);
  EXPECT_FALSE(png.has_phys);
  ASSERT_EQ(png.rgba.size(), 8u);
  EXPECT_EQ(png.rgba[3], 0);    // white: transparent through tRNS
  EXPECT_EQ(png.rgba[7], 255);  // black stays
}

// A white 24-bit PNG of width x height with a black first pixel, written a
// row at a time.
std::filesystem::path write_white_png(const char* name, png_uint_32 width, png_uint_32 height) {
  const auto path = temp_path(name);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(width) * 3, 255);
  row[0] = row[1] = row[2] = 0;
  png_write_row(png, row.data());
  row[0] = row[1] = row[2] = 255;
  for (png_uint_32 y = 1; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return path;
}

// The colour type of a PNG file, from its header.
int png_color_type(const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = read_bytes(path);
  return bytes.size() > 25 ? bytes[25] : -1;
}

// The largest picture the editor writes, 89 million pixels, keeps the soft
// edges of the luminance rule, where past 67 million pixels it fell back to
// naming white in a tRNS chunk. One row more is no picture of the editor's.
TEST_F(PngTransparency, TheLargestPictureTheEditorWritesFadesByLuminance) {
  const auto largest = write_white_png("largest.png", 8900, 10000);
  ASSERT_EQ(png_color_type(largest), PNG_COLOR_TYPE_RGB);
  ASSERT_TRUE(make_png_background_transparent(largest));
  EXPECT_EQ(png_color_type(largest), PNG_COLOR_TYPE_RGB_ALPHA);
  const auto larger = write_white_png("larger.png", 8900, 10001);
  EXPECT_FALSE(make_png_background_transparent(larger));
  EXPECT_EQ(png_color_type(larger), PNG_COLOR_TYPE_RGB);
}

TEST_F(PngTransparency, PaletteImagesAreExpandedNotBroken) {
  CRasterImage image;
  vq::test::make_palette_image(image, 5, 3, 8);
  const auto path = temp_path("palette.png");
  ASSERT_EQ(image.SaveFile(path, raster_png), 1);
  ASSERT_TRUE(make_png_background_transparent(path));
  CRasterImage back;
  ASSERT_EQ(back.LoadFile(path, raster_png), 1);
  EXPECT_EQ(back.GetWidth(), 5);
  EXPECT_EQ(back.GetHeight(), 3);
}

}  // namespace
