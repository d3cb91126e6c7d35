// The GIF codec: file layout, LZW round trips across the code-width edges,
// the table reset at 4096 codes, transparency, interlacing and hostile files.
#include <gtest/gtest.h>

#include "batch/raster/CRasterImage.h"
#include "batch/raster/raster_file.h"
#include "tests/batch/raster_test_images.h"

namespace {

std::vector<uint8_t> encode(const CRasterImage& source) {
  CRasterImage image;
  image.Borrow(source);
  const auto path = vq::test::temp_path("e.gif");
  EXPECT_EQ(image.SaveFile(path, raster_gif), 1) << image.GetErrorText();
  return vq::test::read_bytes(path);
}

bool decode(const std::vector<uint8_t>& bytes, CRasterImage& out, int32_t frame = 0) {
  const auto path = vq::test::temp_path("d.gif");
  vq::test::write_bytes(path, bytes);
  out.frame = frame;
  return out.LoadFile(path, raster_gif) == 1;
}

// Offset of the image descriptor of a file this codec wrote.
size_t descriptor_offset(const CRasterImage& image) { return 13 + 3 * image.GetPaletteEntries() + 8; }

// The data sub-blocks after the code size byte at `at`: their sizes, and the
// bytes joined.
struct lzw_data {
  std::vector<int> block_sizes;
  std::vector<uint8_t> bytes;
};
lzw_data sub_blocks(const std::vector<uint8_t>& file, size_t at) {
  lzw_data d;
  for (size_t p = at + 1; p < file.size() && file[p] != 0; p += file[p] + 1u) {
    d.block_sizes.push_back(file[p]);
    d.bytes.insert(d.bytes.end(), file.begin() + long(p) + 1, file.begin() + long(p) + 1 + file[p]);
  }
  return d;
}

// Walks the codes as any GIF reader reads them: returns the widths at which a
// clear code was read and the width of the code after each clear.
struct clear_sighting {
  int width_of_clear;
  int width_after;
};
std::vector<clear_sighting> find_clears(const std::vector<uint8_t>& data, int code_size) {
  const int clear = 1 << code_size;
  int width = code_size + 1, next = clear + 2;
  size_t bit = 0;
  auto read = [&](int w) {
    int v = 0;
    for (int i = 0; i < w; ++i, ++bit) v |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
    return v;
  };
  std::vector<clear_sighting> seen;
  bool first = true;
  while (bit + size_t(width) <= data.size() * 8) {
    const int w = width;
    const int c = read(w);
    if (c == clear + 1) break;
    if (c == clear) {
      width = code_size + 1;
      next = clear + 2;
      first = true;
      seen.push_back({w, width});
      continue;
    }
    if (!first && next < 4096) ++next;
    first = false;
    if (next == (1 << width) && width < 12) ++width;
  }
  return seen;
}

struct screen_case {
  int32_t bits;
  uint8_t flags;        // logical screen flags
  uint8_t code_size;
};

class GifScreen : public ::testing::TestWithParam<screen_case> {};

TEST_P(GifScreen, HeaderTableAndCodeSize) {
  const screen_case c = GetParam();
  CRasterImage image;
  vq::test::make_palette_image(image, 5, 3, c.bits);
  const auto bytes = encode(image);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
  EXPECT_EQ(get_le16(&bytes[6]), 5);
  EXPECT_EQ(get_le16(&bytes[8]), 3);
  EXPECT_EQ(bytes[10], c.flags);
  const size_t table_end = 13 + 3 * image.GetPaletteEntries();
  EXPECT_EQ(bytes[13 + 3], image.GetPaletteColor(1) >> 16);  // red of entry 1
  // Graphic control extension without a transparent index.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + long(table_end), bytes.begin() + long(table_end) + 8),
            (std::vector<uint8_t>{0x21, 0xF9, 4, 0, 0, 0, 0xFF, 0}));
  EXPECT_EQ(bytes[descriptor_offset(image)], 0x2C);
  EXPECT_EQ(bytes[descriptor_offset(image) + 10], c.code_size);
  EXPECT_EQ(bytes[bytes.size() - 2], 0);
  EXPECT_EQ(bytes.back(), 0x3B);
}

INSTANTIATE_TEST_SUITE_P(Depths, GifScreen,
                         ::testing::Values(screen_case{1, 0x80, 2}, screen_case{4, 0xB3, 4},
                                           screen_case{8, 0xF7, 8}));

TEST(GifCodec, RoundTripsAcrossCodeWidthEdges) {
  // Sizes from one pixel to enough pixels to pass every width up to 12 bits.
  for (int32_t bits : {1, 4, 8}) {
    for (int32_t w : {1, 2, 3, 7, 16, 31, 64, 129, 255, 300}) {
      for (int32_t h : {1, 5, 33}) {
        CRasterImage image;
        vq::test::make_noise_image(image, w, h, bits, uint32_t(w * 131 + h));
        CRasterImage back;
        ASSERT_TRUE(decode(encode(image), back)) << bits << " " << w << "x" << h;
        ASSERT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(image)) << bits << " " << w << "x" << h;
      }
    }
  }
}

TEST(GifCodec, RepeatingPicturesCompressAndRoundTrip) {
  CRasterImage image;
  vq::test::make_palette_image(image, 400, 300, 8);
  const auto bytes = encode(image);
  EXPECT_LT(bytes.size(), 400u * 300u / 4);
  CRasterImage back;
  ASSERT_TRUE(decode(bytes, back));
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(image));
}

TEST(GifCodec, FullTableWritesAClearCodeAndTheWidthStartsAgain) {
  CRasterImage image;
  vq::test::make_noise_image(image, 256, 200, 8, 77);
  const auto bytes = encode(image);
  const lzw_data data = sub_blocks(bytes, descriptor_offset(image) + 10);
  // Every sub-block holds at most 254 bytes; the last one may be shorter.
  ASSERT_GT(data.block_sizes.size(), 2u);
  for (size_t i = 0; i + 1 < data.block_sizes.size(); ++i) EXPECT_EQ(data.block_sizes[i], 254);
  EXPECT_LE(data.block_sizes.back(), 254);
  const auto clears = find_clears(data.bytes, 8);
  ASSERT_GE(clears.size(), 3u);       // the first code, then each time the table filled
  EXPECT_EQ(clears[0].width_of_clear, 9);
  for (size_t i = 1; i < clears.size(); ++i) {
    EXPECT_EQ(clears[i].width_of_clear, 12);
    EXPECT_EQ(clears[i].width_after, 9);
  }
  CRasterImage back;
  ASSERT_TRUE(decode(bytes, back));
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(image));
}

TEST(GifCodec, TransparentIndexAndDelay) {
  CRasterImage image;
  vq::test::make_palette_image(image, 6, 4, 4);
  image.transparent_index = 3;
  image.delay = 0x1234;
  const auto bytes = encode(image);
  const size_t gce = 13 + 3 * 16;
  EXPECT_EQ(bytes[gce + 3], 1);
  EXPECT_EQ(get_le16(&bytes[gce + 4]), 0x1234);
  EXPECT_EQ(bytes[gce + 6], 3);
  CRasterImage back;
  ASSERT_TRUE(decode(bytes, back));
  EXPECT_EQ(back.transparent_index, 3);
  EXPECT_EQ(back.delay, 0x1234);
  EXPECT_EQ(back.GetPaletteEntries(), 256u);
  EXPECT_EQ(back.GetPaletteColor(3), image.GetPaletteColor(3));
  EXPECT_EQ(back.GetPaletteColor(16), 0xFFFFFFu);  // past the file's table
  EXPECT_EQ(back.GetPaletteColor(255), 0xFFFFFFu);
}

TEST(GifCodec, FullTableWithoutWhiteGetsWhiteLast) {
  CRasterImage image;
  vq::test::make_palette_image(image, 4, 4, 8);
  image.transparent_index = 0;
  ASSERT_NE(image.GetPaletteColor(255), 0xFFFFFFu);
  CRasterImage back;
  ASSERT_TRUE(decode(encode(image), back));
  EXPECT_EQ(back.GetPaletteColor(255), 0xFFFFFFu);
  EXPECT_EQ(back.GetPaletteColor(254), image.GetPaletteColor(254));
}

TEST(GifCodec, InterlacedRowsGoToTheirPasses) {
  CRasterImage image;
  vq::test::make_noise_image(image, 9, 11, 8, 5);
  // The same picture with its rows in interlace order, written plainly...
  const int32_t h = 11;
  std::vector<int32_t> order;
  for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
    for (int32_t r = start; r < h; r += step) order.push_back(r);
  CRasterImage shuffled;
  vq::test::make_palette_image(shuffled, 9, h, 8);
  for (int32_t i = 0; i < h; ++i)
    std::copy_n(image.GetRow(h - 1 - order[size_t(i)]), 9, shuffled.GetRow(h - 1 - i));
  auto bytes = encode(shuffled);
  // ...and marked interlaced reads back as the original.
  bytes[descriptor_offset(shuffled) + 9] |= 0x40;
  CRasterImage back;
  ASSERT_TRUE(decode(bytes, back));
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(image));
}

TEST(GifCodec, FrameChoosesTheImage) {
  CRasterImage first, second;
  vq::test::make_palette_image(first, 3, 2, 8, 1);
  vq::test::make_palette_image(second, 3, 2, 8, 9);
  const auto a = encode(first), b = encode(second);
  // a without its trailer, then b's image (descriptor and data), then the trailer.
  std::vector<uint8_t> both(a.begin(), a.end() - 1);
  both.insert(both.end(), b.begin() + long(descriptor_offset(second)), b.end());
  CRasterImage back;
  ASSERT_TRUE(decode(both, back, 1));
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(second));
  ASSERT_TRUE(decode(both, back, 0));
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(first));
  EXPECT_FALSE(decode(both, back, 2));
}

TEST(GifCodec, RefusalsAndHostileFiles) {
  CRasterImage rgb;
  vq::test::make_rgb_image(rgb, 2, 2, 1);
  EXPECT_EQ(rgb.SaveFile(vq::test::temp_path("x.gif"), raster_gif), 0);
  EXPECT_EQ(rgb.GetErrorText(), "GIF Images must be 8 bit or less");

  CRasterImage image;
  vq::test::make_noise_image(image, 40, 30, 8, 3);
  const auto good = encode(image);
  CRasterImage back;
  auto not_gif = good;
  not_gif[3] = '7';
  EXPECT_FALSE(decode(not_gif, back));
  EXPECT_FALSE(decode(std::vector<uint8_t>(good.begin(), good.begin() + 12), back));
  // Cut anywhere in the data: the decoder stops and keeps what it had.
  for (size_t keep = descriptor_offset(image) + 11; keep < good.size(); keep += 97) {
    CRasterImage part;
    EXPECT_TRUE(decode(std::vector<uint8_t>(good.begin(), good.begin() + long(keep)), part)) << keep;
  }
  // A code size outside 2..9 leaves the image blank.
  auto bad_size = good;
  bad_size[descriptor_offset(image) + 10] = 12;
  ASSERT_TRUE(decode(bad_size, back));
  EXPECT_EQ(back.GetPixelIndex(0, 0), 0);
  // Garbage codes never leave the picture.
  auto garbage = good;
  for (size_t i = descriptor_offset(image) + 12; i + 2 < garbage.size(); ++i)
    if (i % 255 != 0) garbage[i] = uint8_t(i * 29);
  EXPECT_TRUE(decode(garbage, back));
}

}  // namespace
