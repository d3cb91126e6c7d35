// Every raster decoder checks the size a header claims before it makes the
// picture: within the picture limit of 20,000 pixels a side, and no larger than
// the file's data could fill. A few bytes that claim a huge picture are refused
// at once with "Image size out of range", and nothing is made.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "batch/raster/CRasterImage.h"
#include "tests/batch/raster_test_images.h"
#include "tests/support/test_env.h"

namespace {

constexpr const char* k_refusal = "Image size out of range";

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// A GIF whose one frame is width x height, its data one pixel and the end code.
std::vector<uint8_t> gif(uint32_t width, uint32_t height) {
  std::vector<uint8_t> f = {'G', 'I', 'F', '8', '9', 'a'};
  put16(f, width);
  put16(f, height);
  f.insert(f.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255, 0x2C, 0, 0, 0, 0});
  put16(f, width);
  put16(f, height);
  // Code size 2: a clear code, pixel 0 and the end code, in 3-bit codes.
  f.insert(f.end(), {0, 2, 2, 0x44, 0x01, 0, 0x3B});
  return f;
}

// A one-bit BMP of width x height with all its rows.
std::vector<uint8_t> bmp(uint32_t width, uint32_t height) {
  const uint32_t row = (width + 31) / 32 * 4;
  std::vector<uint8_t> f = {'B', 'M'};
  put32(f, 14 + 40 + 8 + row * height);
  put32(f, 0);
  put32(f, 14 + 40 + 8);
  put32(f, 40);
  put32(f, width);
  put32(f, height);
  put16(f, 1);
  put16(f, 1);
  for (int i = 0; i < 6; ++i) put32(f, 0);
  f.insert(f.end(), {0, 0, 0, 0, 255, 255, 255, 0});
  f.resize(f.size() + size_t(row) * height, 0);
  return f;
}

// An icon directory with one 255 x 255 icon of 256 colours, and a few bytes of it.
std::vector<uint8_t> ico() {
  std::vector<uint8_t> f;
  put16(f, 0);
  put16(f, 1);
  put16(f, 1);
  f.insert(f.end(), {255, 255, 0, 0});
  put16(f, 1);
  put16(f, 8);
  put32(f, 40);
  put32(f, 22);
  f.resize(f.size() + 40, 0);
  return f;
}

// A seed of the raster decoder's fuzz corpus: its first byte picks the format.
std::vector<uint8_t> fuzz_seed(const char* name) {
  std::vector<uint8_t> bytes = vq::test::read_bytes(vq::test::data_dir() / "readers" / "raster" / name);
  if (!bytes.empty()) bytes.erase(bytes.begin());
  return bytes;
}

bool load(const std::vector<uint8_t>& bytes, int32_t format, CRasterImage& image) {
  const auto path = vq::test::temp_path("limits.bin");
  vq::test::write_bytes(path, bytes);
  return image.LoadFile(path, format) == 1;
}

TEST(RasterLimits, FilesClaimingHugePicturesAreRefusedBeforeTheyAreMade) {
  struct row {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t format;
  };
  const row rows[] = {
      // 119 bytes whose frame claims 10825 x 15360 pixels (found by fuzzing).
      {"gif", fuzz_seed("gif-huge-frame-header.gif"), raster_gif},
      {"png", fuzz_seed("png-huge-header.png"), raster_png},
      {"jpeg", fuzz_seed("jpeg-huge-header.jpg"), raster_jpeg},
      {"bmp", fuzz_seed("bmp-huge-header.bmp"), raster_bmp},
      {"ico", ico(), raster_ico},
  };
  for (const row& r : rows) {
    ASSERT_GT(r.bytes.size(), 20u) << r.name;
    CRasterImage image;
    EXPECT_FALSE(load(r.bytes, r.format, image)) << r.name;
    EXPECT_EQ(image.GetErrorText(), k_refusal) << r.name;
    EXPECT_FALSE(image.HasPixels()) << r.name;
  }
}

TEST(RasterLimits, APictureMayBeAsWideAndAsHighAsThePictureLimitAndNoMore) {
  for (const auto& [name, make, format] : {std::tuple{"gif", &gif, raster_gif}, std::tuple{"bmp", &bmp, raster_bmp}}) {
    for (const bool high : {false, true}) {
      SCOPED_TRACE(std::string(name) + (high ? " high" : " wide"));
      const auto side = [make = make, high](uint32_t n) { return high ? make(1, n) : make(n, 1); };
      CRasterImage largest;
      ASSERT_TRUE(load(side(20000), format, largest)) << largest.GetErrorText();
      EXPECT_EQ(high ? largest.GetHeight() : largest.GetWidth(), 20000);
      CRasterImage larger;
      EXPECT_FALSE(load(side(20001), format, larger));
      EXPECT_EQ(larger.GetErrorText(), k_refusal);
    }
  }
}

TEST(RasterLimits, AGifFrameMayBeAsLargeAsItsFileCouldFillAndNoLarger) {
  // A byte of a GIF stands for at most 10922 pixels (a 3-bit code for a string of 4096).
  const uint32_t bytes = uint32_t(gif(1, 1).size());
  CRasterImage largest;
  ASSERT_TRUE(load(gif(10922, bytes), raster_gif, largest)) << largest.GetErrorText();
  EXPECT_EQ(largest.GetHeight(), int32_t(bytes));
  EXPECT_EQ(largest.GetPixelIndex(0, int32_t(bytes) - 1), 0);
  CRasterImage larger;
  EXPECT_FALSE(load(gif(10922, bytes + 1), raster_gif, larger));
  EXPECT_EQ(larger.GetErrorText(), k_refusal);
}

}  // namespace
