// Every format written and read back by its own class, and the choices each
// format class makes in the file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <tiffio.h>

#include <cstdlib>

#include "batch/raster/CRasterImage.h"
#include "batch/raster/raster_file.h"
#include "batch/raster/raster_quantizer.h"
#include "tests/batch/raster_test_images.h"
#include "tests/support/test_env.h"

namespace {

// The depth read back differs from the depth written for GIF alone, where 1 and 4 bits come back
// as 8. The name serves twice, in the temporary file's name and as the name of the test instance.
struct round_trip_case {
  const char* name;
  int32_t format;
  int32_t bits;
  int32_t read_bits;  // depth of the image read back
};

class RasterRoundTrip : public ::testing::TestWithParam<round_trip_case> {};

// The width of 37 makes the row ends count: at 1 bit a row fills four bytes and five bits of a
// fifth, at 4 bits it ends on half a byte, and at 24 bits its 111 bytes are padded to 112. A
// format class that mixes up used bytes and padded bytes shifts or loses pixels here.
TEST_P(RasterRoundTrip, ReadsBackTheSamePixels) {
  const round_trip_case c = GetParam();
  CRasterImage image;
  if (c.bits == 24) {
    vq::test::make_rgb_image(image, 37, 11, 5);
  } else {
    vq::test::make_palette_image(image, 37, 11, c.bits, 3);
  }
  // The extension is the same for every format, so it tells the reader nothing and the format code
  // handed to LoadFile has to be enough.
  const auto path = vq::test::temp_path(std::string(c.name) + ".img");
  ASSERT_EQ(image.SaveFile(path, c.format), 1) << image.GetErrorText();
  EXPECT_EQ(image.GetFormat(), c.format);
  CRasterImage back;
  ASSERT_EQ(back.LoadFile(path, c.format), 1) << back.GetErrorText();
  EXPECT_EQ(back.GetWidth(), 37);
  EXPECT_EQ(back.GetHeight(), 11);
  EXPECT_EQ(back.GetBitCount(), c.read_bits);
  // Colours are compared, not palette indices, so a 1-bit picture that comes back at 8 bits still
  // matches as long as each pixel looks the same.
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(image));
}

// JPEG is left out because it is lossy and can't pass an exact comparison; it has its own test
// with a tolerance. Icons stop at 8 bits since the icon writer refuses 24. The lambda turns each
// case's name into the test's suffix, so names must stay unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Formats, RasterRoundTrip,
    ::testing::Values(round_trip_case{"bmp1", raster_bmp, 1, 1}, round_trip_case{"bmp4", raster_bmp, 4, 4},
                      round_trip_case{"bmp8", raster_bmp, 8, 8}, round_trip_case{"bmp24", raster_bmp, 24, 24},
                      round_trip_case{"png1", raster_png, 1, 1}, round_trip_case{"png4", raster_png, 4, 4},
                      round_trip_case{"png8", raster_png, 8, 8}, round_trip_case{"png24", raster_png, 24, 24},
                      round_trip_case{"tif1", raster_tiff, 1, 1}, round_trip_case{"tif4", raster_tiff, 4, 4},
                      round_trip_case{"tif8", raster_tiff, 8, 8}, round_trip_case{"tif24", raster_tiff, 24, 24},
                      round_trip_case{"gif1", raster_gif, 1, 8}, round_trip_case{"gif4", raster_gif, 4, 8},
                      round_trip_case{"gif8", raster_gif, 8, 8}, round_trip_case{"ico1", raster_ico, 1, 1},
                      round_trip_case{"ico4", raster_ico, 4, 4}, round_trip_case{"ico8", raster_ico, 8, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RasterFormats, JpegKeepsASmoothPictureClose) {
  CRasterImage image;
  vq::test::make_rgb_image(image, 64, 48, 0, true);
  // The highest quality keeps the loss from quantising small enough for the narrow tolerance
  // below.
  image.quality = 100;
  const auto path = vq::test::temp_path("smooth.jpg");
  ASSERT_EQ(image.SaveFile(path, raster_jpeg), 1);
  CRasterImage back;
  ASSERT_EQ(back.LoadFile(path, raster_jpeg), 1);
  ASSERT_EQ(back.GetBitCount(), 24);
  const auto a = vq::test::pixel_colors(image), b = vq::test::pixel_colors(back);
  ASSERT_EQ(a.size(), b.size());
  // The largest difference in any single channel of any pixel decides, not an average, so one bad
  // spot can't hide in a good picture. A pair such as 0xC8 and 0xC3 counts as 5 and passes, while
  // 9 would fail.
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)));
  EXPECT_LE(worst, 8);
  // A palette image is written as its colours.
  CRasterImage palette;
  vq::test::make_palette_image(palette, 8, 8, 1);
  palette.quality = 100;
  ASSERT_EQ(palette.SaveFile(path, raster_jpeg), 1);
  ASSERT_EQ(back.LoadFile(path, raster_jpeg), 1);
  EXPECT_EQ(back.GetBitCount(), 24);
}

TEST(RasterFormats, UnknownFormatCodeDoesNothing) {
  CRasterImage image;
  vq::test::make_palette_image(image, 2, 2, 8);
  const auto path = vq::test::temp_path("none");
  EXPECT_EQ(image.SaveFile(path, 6), 0);
  // A failed save leaves the format at its unset value of -1, whereas a successful one records the
  // code, as the round trip checks.
  EXPECT_EQ(image.GetFormat(), -1);
  EXPECT_EQ(image.SaveFile(path, -1), 0);
  // The factory answers an unknown code with null, so its callers have to test the result before
  // using it.
  EXPECT_EQ(make_raster_format(6), nullptr);
}

// Each picture breaks one rule only. The first is small enough but has 24 bits; the second has an
// allowed depth but is 300 wide, more than the one-byte width field of an icon entry can hold.
// Both give the same error text.
TEST(RasterFormats, IconRefusesDeepOrLargeImages) {
  const auto path = vq::test::temp_path("x.ico");
  CRasterImage rgb;
  vq::test::make_rgb_image(rgb, 16, 16, 1);
  EXPECT_EQ(rgb.SaveFile(path, raster_ico), 0);
  EXPECT_EQ(rgb.GetErrorText(), "Can't save this image as icon");
  CRasterImage wide;
  vq::test::make_palette_image(wide, 300, 10, 8);
  EXPECT_EQ(wide.SaveFile(path, raster_ico), 0);
  EXPECT_EQ(wide.GetErrorText(), "Can't save this image as icon");
}

TEST(RasterFormats, IconFileLayout) {
  CRasterImage image;
  vq::test::make_palette_image(image, 20, 10, 4);
  const auto path = vq::test::temp_path("l.ico");
  ASSERT_EQ(image.SaveFile(path, raster_ico), 1);
  const auto bytes = vq::test::read_bytes(path);
  // The mask has one bit a pixel, with rows padded to four bytes whatever the colour depth. For 20
  // pixels (20 + 31) / 32 is 1, so a row takes 4 bytes and ten rows take 40.
  const uint32_t mask = 10 * 4;  // height x ((20 + 31) / 32) x 4
  // The 22 bytes are the 6-byte icon directory and its single 16-byte entry; then come the 40-byte
  // DIB header, 16 palette entries of 4 bytes, the colour rows and the mask. Here a colour row is
  // 10 bytes padded to 12, so the sum is 22 + 40 + 64 + 120 + 40 = 286.
  ASSERT_EQ(bytes.size(), 22 + 40 + 64 + image.GetHeader().image_size + mask);
  EXPECT_EQ(get_le16(&bytes[2]), 1);
  EXPECT_EQ(bytes[6], 20);
  EXPECT_EQ(bytes[8], 16);  // colour count
  // The entry's size counts everything after the directory, 264 bytes here, and the offset checked
  // next says where that data starts.
  EXPECT_EQ(get_le32(&bytes[14]), 40 + 64 + image.GetHeader().image_size + mask);
  EXPECT_EQ(get_le32(&bytes[18]), 22u);
  // The DIB header inside an icon counts the colour rows and the mask rows together, which is why
  // ten rows are stored as 20.
  EXPECT_EQ(get_le32(&bytes[22 + 8]), 20u);  // height x 2
  // Reading asks for an image that exists.
  CRasterImage back;
  // Frames count from 0, so 1 asks for a second image in a file that holds one. The load has to
  // fail, not fall back to the first.
  back.frame = 1;
  EXPECT_EQ(back.LoadFile(path, raster_ico), 0);
}

TEST(RasterFormats, BmpFileHeaderAndBareDib) {
  CRasterImage image;
  vq::test::make_palette_image(image, 9, 4, 8);
  const auto path = vq::test::temp_path("a.bmp");
  ASSERT_EQ(image.SaveFile(path, raster_bmp), 1);
  auto bytes = vq::test::read_bytes(path);
  // The file is the in-memory block behind a 14-byte file header. Nine pixels at 8 bits pad to 12
  // bytes a row, so the block is 40 + 1024 + 4 x 12 = 1112 bytes and the file 1126.
  ASSERT_EQ(bytes.size(), image.GetBlockSize() + 14);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(get_le32(&bytes[2]), image.GetBlockSize() + 14);
  // The offset to the pixels skips both headers and the full palette of 256 entries, 1078 bytes in
  // all.
  EXPECT_EQ(get_le32(&bytes[10]), 14 + 40 + 1024u);
  // A bare DIB is read from where reading starts.
  std::vector<uint8_t> dib = {'x', 'y', 'z'};
  // Dropping the first 14 bytes removes the "BM" header, and the three letters in front push the
  // DIB away from the start of the file. A reader that seeks to 0 or insists on "BM" fails here.
  dib.insert(dib.end(), bytes.begin() + 14, bytes.end());
  const auto bare = vq::test::temp_path("bare.dib");
  vq::test::write_bytes(bare, dib);
  raster_file f(bare, "rb");
  ASSERT_EQ(std::fseek(f.get(), 3, SEEK_SET), 0);
  CRasterImage back;
  ASSERT_EQ(back.Load(f.get(), raster_bmp), 1);
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(image));
}

TEST(RasterFormats, BmpCoreHeaderIsWidened) {
  // 2 x 2, 1 bit, OS/2 core header with 3-byte palette entries.
  std::vector<uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0,
                              12, 0, 0, 0, 2, 0, 2, 0, 1, 0, 1, 0,
                              0, 0, 0, 255, 255, 255,
                              0x40, 0, 0, 0, 0x80, 0, 0, 0};
  const auto path = vq::test::temp_path("core.bmp");
  vq::test::write_bytes(path, bmp);
  CRasterImage back;
  // The pixels begin at 32, after 14 + 12 header bytes and two 3-byte palette entries, black and
  // white. The first stored row, 0x40, is 01 in its top bits, so (0, 0) is black and (1, 0) white;
  // the second, 0x80, makes (0, 1) white.
  ASSERT_EQ(back.LoadFile(path, raster_bmp), 1);
  EXPECT_EQ(back.GetBitCount(), 1);
  EXPECT_EQ(back.GetPixelColor(1, 0), 0xFFFFFFu);
  EXPECT_EQ(back.GetPixelColor(0, 0), 0u);
  EXPECT_EQ(back.GetPixelColor(0, 1), 0xFFFFFFu);
}

TEST(RasterFormats, HostileBmpsAreRefused) {
  const auto path = vq::test::temp_path("bad.bmp");
  CRasterImage image;
  vq::test::make_palette_image(image, 9, 4, 8);
  ASSERT_EQ(image.SaveFile(path, raster_bmp), 1);
  const auto good = vq::test::read_bytes(path);
  // Each case spoils one thing in a good file: either the value at one offset is replaced or the
  // end is cut off. Offsets count from the start of the file, so 14 is where the DIB header
  // begins.
  struct { const char* what; size_t at; uint32_t value; size_t keep; } cases[] = {
      {"truncated rows", 0, 0, good.size() - 3},
      {"16-bit depth", 28, 16, good.size()},
      {"negative height", 22, uint32_t(-4), good.size()},
      {"huge width", 18, 0x7FFFFFFF, good.size()},
      {"header size 5", 14, 5, good.size()},
  };
  for (const auto& c : cases) {
    auto bytes = good;
    // Offset 0 stands for no patch, which is how the truncated case changes nothing but the
    // length.
    if (c.at) {
      // The depth at 28 is a two-byte field. A four-byte store there would also overwrite part of
      // the compression field at 30, and the file could then be refused for the wrong reason.
      if (c.at == 28) set_le16(&bytes[c.at], uint16_t(c.value)); else set_le32(&bytes[c.at], c.value);
    }
    bytes.resize(c.keep);
    vq::test::write_bytes(path, bytes);
    CRasterImage back;
    EXPECT_EQ(back.LoadFile(path, raster_bmp), 0) << c.what;
    // A refused file must leave the image empty, not with a block that is only partly filled.
    EXPECT_FALSE(back.HasPixels()) << c.what;
  }
}

// The value is the high-water mark of the whole process, in kilobytes on Linux. It never falls, so
// a difference between two calls shows only growth beyond the highest point reached before the
// first call.
long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A small progressive grey JPEG whose frame header then claims `width` x `height`.
std::vector<uint8_t> progressive_jpeg_claiming(uint16_t width, uint16_t height) {
  const std::string seed = vq::test::read_file(vq::test::data_dir() / "readers/raster/grey_progressive.jpg");
  std::vector<uint8_t> bytes(seed.begin() + 1, seed.end());  // the fuzz selector byte first
  for (size_t i = 0; i + 9 < bytes.size(); ++i) {
    // FF C2 marks the frame header of a progressive JPEG. Two length bytes and one precision byte
    // follow, which puts the height at i + 5 and the width at i + 7, high byte first: 16400 is
    // 0x4010 and becomes 0x40, 0x10. The compressed data stays as it was.
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC2) {
      bytes[i + 5] = uint8_t(height >> 8), bytes[i + 6] = uint8_t(height);
      bytes[i + 7] = uint8_t(width >> 8), bytes[i + 8] = uint8_t(width);
      return bytes;
    }
  }
  // An empty result means no progressive frame header was found in the seed.
  return {};
}

// This is the counterpart of the refusal below: the same seed with a modest size must load, so a
// refusal there comes from the claimed size and not from the file being progressive.
TEST(RasterFormats, ProgressiveJpegDecodes) {
  const auto path = vq::test::temp_path("progressive.jpg");
  vq::test::write_bytes(path, progressive_jpeg_claiming(5, 3));
  CRasterImage back;
  ASSERT_EQ(back.LoadFile(path, raster_jpeg), 1) << back.GetErrorText();
  EXPECT_EQ(back.GetWidth(), 5);
  EXPECT_EQ(back.GetHeight(), 3);
}

// A few bytes claiming a picture beyond the block limit: refused before the library
// holds the coefficients of the whole picture (half a gigabyte here).
TEST(RasterFormats, JpegClaimingTooLargeAPictureIsRefusedCheaply) {
  const auto path = vq::test::temp_path("huge.jpg");
  // At one byte a pixel this claims 16384 x 16400 = 268,697,600 bytes. The library keeps two bytes
  // for each coefficient, so decoding would need about 537 million.
  const std::vector<uint8_t> bytes = progressive_jpeg_claiming(16384, 16400);
  // Without this check an empty file would also fail to load, and the test would pass without
  // trying the claimed size.
  ASSERT_FALSE(bytes.empty());
  vq::test::write_bytes(path, bytes);
  const long before = peak_rss_kb();
  CRasterImage back;
  EXPECT_EQ(back.LoadFile(path, raster_jpeg), 0);
  EXPECT_FALSE(back.HasPixels());
  // The bound of 128 MB lies far below the 512 MB or so that the coefficients would take, yet
  // leaves room for ordinary allocations.
  EXPECT_LT(peak_rss_kb() - before, 128 * 1024);
}

TEST(RasterFormats, TiffTagsFollowTheDepth) {
  struct { int32_t bits; uint16_t compression; uint16_t photometric; uint16_t samples; } cases[] = {
      {24, COMPRESSION_PACKBITS, PHOTOMETRIC_RGB, 3},
      {8, COMPRESSION_PACKBITS, PHOTOMETRIC_PALETTE, 1},
      {4, COMPRESSION_NONE, PHOTOMETRIC_PALETTE, 1},
      {1, COMPRESSION_CCITTFAX4, PHOTOMETRIC_PALETTE, 1},
  };
  for (const auto& c : cases) {
    CRasterImage image;
    if (c.bits == 24) vq::test::make_rgb_image(image, 100, 1, 2); else vq::test::make_palette_image(image, 100, 1, c.bits);
    const auto path = vq::test::temp_path("t.tif");
    ASSERT_EQ(image.SaveFile(path, raster_tiff), 1);
    // The tags are read through libtiff itself, not LoadFile, so the test sees what is in the file
    // whatever the image class makes of it.
    TIFF* t = TIFFOpen(path.c_str(), "r");
    ASSERT_NE(t, nullptr);
    uint16_t compression = 0, photometric = 0, samples = 0, unit = 0;
    uint32_t rows = 0;
    float xres = 0;
    TIFFGetField(t, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(t, TIFFTAG_ROWSPERSTRIP, &rows);
    TIFFGetField(t, TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(t, TIFFTAG_XRESOLUTION, &xres);
    EXPECT_EQ(compression, c.compression) << c.bits;
    EXPECT_EQ(photometric, c.photometric) << c.bits;
    EXPECT_EQ(samples, c.samples) << c.bits;
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(unit, RESUNIT_INCH);
    EXPECT_FLOAT_EQ(xres, 72.0f);
    if (c.bits == 1) {
      uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
      // The three arrays belong to libtiff and are valid only while the file is open, so they are
      // used before TIFFClose.
      ASSERT_TRUE(TIFFGetField(t, TIFFTAG_COLORMAP, &r, &g, &b));
      uint8_t pr, pg, pb;
      image.GetPaletteEntry(1, pr, pg, pb);
      // TIFF colour maps hold 16-bit values, so 0 to 255 is stretched to 0 to 65535, a factor of
      // 257: 200 is stored as 51400.
      EXPECT_EQ(r[1], pr * 65535 / 255);
    }
    TIFFClose(t);
  }
}

TEST(RasterFormats, TiffPageAndLzwRefusals) {
  CRasterImage image;
  vq::test::make_palette_image(image, 4, 4, 8);
  const auto path = vq::test::temp_path("p.tif");
  ASSERT_EQ(image.SaveFile(path, raster_tiff), 1);
  CRasterImage back;
  back.frame = 1;
  EXPECT_EQ(back.LoadFile(path, raster_tiff), 0);
  EXPECT_EQ(back.GetErrorText(), "Error: page not present in TIFF file");

  TIFF* t = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(t, nullptr);
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, 2u);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, 1u);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  // The compression is the only thing to object to: the next test loads the same two grey pixels
  // without this tag and succeeds.
  TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  uint8_t row[2] = {0, 200};
  TIFFWriteScanline(t, row, 0, 0);
  TIFFClose(t);
  EXPECT_EQ(CRasterImage().LoadFile(path, raster_tiff), 0);
  // The temporary object above is gone after its statement, so the load is repeated on a named
  // image whose error text can still be read.
  CRasterImage lzw;
  lzw.LoadFile(path, raster_tiff);
  EXPECT_EQ(lzw.GetErrorText(), "LZW compression is no longer supported due to Unisys patent enforcement");
}

TEST(RasterFormats, TiffGreyRampsFollowThePhotometric) {
  for (uint16_t photometric : {PHOTOMETRIC_MINISBLACK, PHOTOMETRIC_MINISWHITE}) {
    const auto path = vq::test::temp_path("g.tif");
    TIFF* t = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(t, nullptr);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, 2u);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, 1u);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
    uint8_t row[2] = {0, 200};
    TIFFWriteScanline(t, row, 0, 0);
    TIFFClose(t);
    CRasterImage back;
    ASSERT_EQ(back.LoadFile(path, raster_tiff), 1);
    EXPECT_EQ(back.GetPixelColor(0, 0), photometric == PHOTOMETRIC_MINISBLACK ? 0u : 0xFFFFFFu);
    // With MINISWHITE 0 is white and the ramp runs down, so 200 becomes 255 - 200 = 55, or 0x37;
    // with MINISBLACK it stays 200, or 0xC8.
    EXPECT_EQ(back.GetPixelColor(1, 0), photometric == PHOTOMETRIC_MINISBLACK ? 0xC8C8C8u : 0x373737u);
  }
}

TEST(RasterFormats, PngKeepsGreyPicturesGrey) {
  CRasterImage image;
  vq::test::make_palette_image(image, 6, 3, 8);
  // At 8 bits the ramp i x 256 / n gives each entry its own index as grey level, so a wrong index
  // after reading shows up as a wrong colour.
  image.SetGreyPalette();
  const auto path = vq::test::temp_path("grey.png");
  ASSERT_EQ(image.SaveFile(path, raster_png), 1);
  CRasterImage back;
  ASSERT_EQ(back.LoadFile(path, raster_png), 1);
  EXPECT_EQ(vq::test::pixel_colors(back), vq::test::pixel_colors(image));
}

TEST(RasterQuantizer, ExactWhenTheColoursFitAndNearestOtherwise) {
  CRasterImage few;
  few.Create(3, 1, 24);
  uint8_t* row = few.GetRow(0);
  const uint8_t px[9] = {0, 0, 0, 255, 255, 255, 10, 20, 30};
  std::copy(px, px + 9, row);
  CRasterImage out;
  // Three distinct colours fit a palette of 256, so the result must be exact even though none of
  // the three has to lie on the colour cube.
  ASSERT_TRUE(quantize_to_palette(few, out));
  EXPECT_EQ(out.GetBitCount(), 8);
  EXPECT_EQ(vq::test::pixel_colors(out), vq::test::pixel_colors(few));

  CRasterImage many;
  vq::test::make_rgb_image(many, 40, 40, 9);
  ASSERT_TRUE(quantize_to_palette(many, out));
  const auto a = vq::test::pixel_colors(many), b = vq::test::pixel_colors(out);
  // Never farther than the nearest corner of a cube cell (25.5 a channel).
  for (size_t i = 0; i < a.size(); ++i) {
    int distance = 0;
    for (int shift : {0, 8, 16}) {
      const int d = int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF);
      // Squares are summed over the three channels, so the sign of a difference doesn't matter and
      // no root is needed.
      distance += d * d;
    }
    // The limit is 3 x 25.5 x 25.5 = 1950.75 rounded up, the squared distance from the centre of a
    // cell to its corner.
    EXPECT_LE(distance, 1951);
  }
  // By now the first argument is the 8-bit result, so the call must refuse it.
  EXPECT_FALSE(quantize_to_palette(out, many));  // only 24-bit sources
}

}  // namespace
