// The raster container: block layout, pixel and palette access, bitmaps, drawing.
#include <gtest/gtest.h>

#include "batch/raster/CRasterImage.h"
#include "batch/raster/raster_file.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/recording_dc.h"
#include "tests/batch/raster_test_images.h"

namespace {

// The asked depth is raised to the next of 1, 4, 8 and 24, so 0 gives 1, 3 gives 4 and 16 gives
// 24; 32 comes down to 24. Rows are padded to four bytes: 33 pixels at 1 bit need 5 bytes and take
// 8.
struct create_case {
  int32_t w, h, bits;
  int32_t depth;        // after normalising
  uint32_t entries;     // palette entries
  uint32_t row_size;
};

class RasterCreate : public ::testing::TestWithParam<create_case> {};

TEST_P(RasterCreate, BlockLayoutFollowsDepth) {
  const create_case c = GetParam();
  CRasterImage image;
  ASSERT_NE(image.Create(c.w, c.h, c.bits), nullptr);
  EXPECT_EQ(image.GetBitCount(), c.depth);
  EXPECT_EQ(image.GetPaletteEntries(), c.entries);
  EXPECT_EQ(image.GetRowSize(), c.row_size);
  EXPECT_EQ(image.GetHeader().image_size, c.row_size * uint32_t(c.h));
  // Header, palette and rows lie in one block without gaps. The 3 x 1 picture at 8 bits takes 40 +
  // 1024 + 4 = 1068 bytes.
  EXPECT_EQ(image.GetBlockSize(), 40 + 4 * c.entries + c.row_size * uint32_t(c.h));
  EXPECT_EQ(image.GetColorType(), c.depth == 24 ? 2 : 1);
  // The header at the block's start as a DIB reader sees it.
  const uint8_t* block = image.GetBlock();
  EXPECT_EQ(get_le32(block), 40u);
  EXPECT_EQ(int32_t(get_le32(block + 4)), c.w);
  EXPECT_EQ(get_le16(block + 14), c.depth);
  // The header states the number of palette entries even when the palette is full, and 0 at 24
  // bits, where there is none.
  EXPECT_EQ(get_le32(block + 32), c.entries);
}

INSTANTIATE_TEST_SUITE_P(Depths, RasterCreate,
                         ::testing::Values(create_case{10, 3, 0, 1, 2, 4}, create_case{33, 2, 1, 1, 2, 8},
                                           create_case{9, 2, 3, 4, 16, 8}, create_case{3, 1, 8, 8, 256, 4},
                                           create_case{5, 2, 16, 24, 0, 16}, create_case{100, 1, 32, 24, 0, 300}));

TEST(RasterImage, RefusesSizesOutsideTheLimits) {
  CRasterImage image;
  EXPECT_EQ(image.Create(0, 5, 8), nullptr);
  EXPECT_EQ(image.Create(5, -1, 8), nullptr);
  EXPECT_EQ(image.Create(k_max_raster_side + 1, 1, 8), nullptr);
  // Both sides are allowed by themselves, so only the limit on the block's size can refuse this
  // one.
  EXPECT_EQ(image.Create(k_max_raster_side, k_max_raster_side, 24), nullptr);  // block too large
  EXPECT_FALSE(image.HasPixels());
  EXPECT_EQ(image.GetErrorText(), "Image size out of range");
}

TEST(RasterImage, PixelIndexAtEachDepth) {
  for (int32_t bits : {1, 4, 8}) {
    CRasterImage image;
    vq::test::make_palette_image(image, 13, 3, bits);
    // The test picture's index pattern wraps at the palette size: at 4 bits the pixel (12, 2) has
    // (84 + 6) % 16 = 10.
    const int32_t n = int32_t(image.GetPaletteEntries());
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(image.GetPixelIndex(x, y), (x * 7 + y * 3) % n) << bits;
  }
  // Nibble and bit order inside the bytes.
  CRasterImage four;
  four.Create(2, 1, 4);
  // The high nibble is the left pixel, and likewise the top bit comes first at 1 bit.
  four.GetRow(0)[0] = 0xA5;
  EXPECT_EQ(four.GetPixelIndex(0, 0), 0xA);
  EXPECT_EQ(four.GetPixelIndex(1, 0), 0x5);
  CRasterImage one;
  one.Create(8, 1, 1);
  one.GetRow(0)[0] = 0x80;
  EXPECT_EQ(one.GetPixelIndex(0, 0), 1);
  EXPECT_EQ(one.GetPixelIndex(1, 0), 0);
}

TEST(RasterImage, OutsideTheImageGivesTheTransparentEntry) {
  CRasterImage image;
  vq::test::make_palette_image(image, 4, 4, 8);
  EXPECT_EQ(image.GetPixelColor(-1, 0), 0u);
  EXPECT_EQ(image.GetPixelIndex(4, 0), 0);
  image.transparent_index = 3;
  EXPECT_EQ(image.GetPixelIndex(4, 0), 3);
  EXPECT_EQ(image.GetPixelColor(-1, 0), image.GetPaletteColor(3));
  // Were entry 3 black, the check above would pass even if outside pixels still gave plain 0.
  EXPECT_NE(image.GetPaletteColor(3), 0u);
  EXPECT_EQ(image.GetPaletteColor(256), 0u);
}

TEST(RasterImage, PaletteSettersChangeAtMostThePalette) {
  CRasterImage image;
  image.Create(1, 1, 1);
  const uint8_t reds[3] = {10, 20, 30};
  // The palette has two entries, so the third value is dropped and no memory past the palette may
  // be written.
  image.SetPalette(3, reds);  // greens and blues default to the reds
  EXPECT_EQ(image.GetPaletteColor(0), 0x0A0A0Au);
  EXPECT_EQ(image.GetPaletteColor(1), 0x141414u);
  EXPECT_EQ(image.GetPaletteColor(2), 0u);
  const uint8_t triple[3] = {1, 2, 3};
  image.SetPaletteRGB(triple, 1);
  EXPECT_EQ(image.GetPaletteColor(0), 0x010203u);
  image.SetGreyPalette();
  // With two entries the ramp gives 1 x 256 / 2 = 128, so its last entry is mid grey, not white.
  EXPECT_EQ(image.GetPaletteColor(1), 0x808080u);  // i x 256 / n
  uint8_t r, g, b;
  image.GetPaletteEntry(1, r, g, b);
  EXPECT_EQ(r, 128);
}

TEST(RasterImage, ColourOrderHelpers) {
  EXPECT_EQ(swap_color_order(0x00112233u), 0x00332211u);
  uint8_t bytes[7] = {1, 2, 3, 4, 5, 6, 7};
  // The length counts bytes, not triples; the seventh byte belongs to no whole triple and stays
  // where it is.
  swap_rgb_triples(bytes, 7);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 7), (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 7}));
}

TEST(RasterImage, TakeOverAndBorrow) {
  CRasterImage a;
  vq::test::make_palette_image(a, 5, 2, 4);
  a.transparent_index = 2;
  const uint8_t* block = a.GetBlock();
  CRasterImage b;
  // Borrowing shares the block while the first image keeps ownership, so the lender has to outlive
  // the use of its pixels.
  b.Borrow(a);
  EXPECT_EQ(b.GetBlock(), block);
  EXPECT_EQ(b.transparent_index, 2);
  b.ReleasePixels();  // a borrowed block is not freed
  EXPECT_EQ(a.GetPixelIndex(1, 1), (7 + 3) % 16);
  CRasterImage c;
  // Taking over moves the block itself without copying: the pointer stays the same, the source
  // ends up empty and the new image becomes the owner.
  c.TakeOver(a);
  EXPECT_FALSE(a.HasPixels());
  EXPECT_EQ(c.GetBlock(), block);
  EXPECT_EQ(c.GetWidth(), 5);
}

TEST(RasterImage, FromBitmapKeepsPixelsBottomRowFirst) {
  vq::platform::cairo_dc bitmap(3, 2);
  bitmap.fill_rect({0, 0, 1, 1}, vq::platform::solid_brush(vq::platform::rgb(255, 0, 0)));
  // The right and bottom edges are exclusive, so each rectangle paints a single pixel: red at the
  // top left, blue at the bottom right.
  bitmap.fill_rect({2, 1, 3, 2}, vq::platform::solid_brush(vq::platform::rgb(0, 0, 255)));
  CRasterImage image(bitmap, -1);
  ASSERT_TRUE(image.HasPixels());
  EXPECT_EQ(image.GetBitCount(), 24);
  EXPECT_EQ(image.GetRowSize(), 12u);
  // Row 0 of the bitmap becomes row 1 of the two image rows, so the red pixel is found at y = 1
  // and the blue one at y = 0.
  EXPECT_EQ(image.GetPixelColor(0, 1), 0xFF0000u);  // the picture's top row is the block's last
  EXPECT_EQ(image.GetPixelColor(2, 0), 0x0000FFu);
  EXPECT_EQ(image.GetPixelColor(1, 0), 0xFFFFFFu);

  // Red, blue and the white background make three colours. The constructor can't return a failure,
  // so it shows in HasPixels and the error text.
  CRasterImage two(bitmap, 1);  // three colours do not fit one bit
  EXPECT_FALSE(two.HasPixels());
  EXPECT_EQ(two.GetErrorText(), "GetDIBits failed");
  CRasterImage eight(bitmap, 8);
  ASSERT_TRUE(eight.HasPixels());
  EXPECT_EQ(vq::test::pixel_colors(eight), vq::test::pixel_colors(image));
}

TEST(RasterImage, DrawLeavesOutTheTransparentIndex) {
  CRasterImage image;
  image.Create(3, 1, 8);
  const uint8_t triples[6] = {255, 0, 0, 0, 0, 255};
  image.SetPaletteRGB(triples, 2);
  image.SetPixelIndex(0, 0, 0);
  image.SetPixelIndex(1, 0, 0);
  image.SetPixelIndex(2, 0, 1);
  vq::platform::recording_dc dc;
  EXPECT_EQ(image.Draw(&dc, 10, 20), 1);
  ASSERT_EQ(dc.records().size(), 2u);  // one fill per run of one colour
  EXPECT_EQ(dc.record_texts()[0], "fill_rect 10 20 12 21 0 255");
  image.transparent_index = 1;
  dc.clear();
  // Each source pixel becomes two wide and the one row is drawn as two, with a fill for each
  // target row. The red run covers 0 to 4; the blue one from 4 to 6 is left out, so two records
  // remain, not four.
  image.Draw(&dc, 0, 0, 6, 2);  // stretched twice
  ASSERT_EQ(dc.records().size(), 2u);
  EXPECT_EQ(dc.record_texts()[1], "fill_rect 0 1 4 2 0 255");
  // An image without pixels draws nothing and returns 0.
  EXPECT_EQ(CRasterImage().Draw(&dc, 0, 0), 0);
}

}  // namespace
