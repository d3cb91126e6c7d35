/*
 * Writes an image as a one-page TIFF and reads a chosen page back, using libtiff on an already
 * open stdio file. Reading selects the page, takes its tags and checks the size before it splits
 * in two. Colour pages go through libtiff's RGBA conversion into a 24-bit image; single-sample
 * pages keep their depth, get a palette and are copied strip by strip. TIFF rows are handled top
 * first and the image keeps its bottom row first, so the strip and scanline paths reverse the
 * order.
 */
#include "batch/raster/CRasterImageTiff.h"

#include <cstring>
#include <vector>

#include "batch/raster/tiff_stdio.h"
#include "batch/raster/raster_file.h"

namespace {

constexpr uint16_t k_photometric_min_is_white = 0;
constexpr uint16_t k_photometric_min_is_black = 1;
constexpr uint16_t k_photometric_rgb = 2;
constexpr uint16_t k_photometric_palette = 3;

// RGB below 8 bits a sample is not taken here; with three samples it then fails the single-sample
// test in Decode.
bool read_as_colour(uint16_t photometric, uint16_t bits) {
  return (bits > 7 && photometric == k_photometric_rgb) || photometric == PHOTOMETRIC_SEPARATED ||
         photometric == PHOTOMETRIC_YCBCR ||
         photometric == 32845;  // LogLuv
}

// Group 4 codes two-level pixels, so no other depth can use it. The argument is the depth of a
// whole pixel, 24 for colour, not that of one sample.
uint16_t compression_for(int32_t bits) {
  if (bits == 1) return COMPRESSION_CCITTFAX4;
  if (bits == 4) return COMPRESSION_NONE;
  return COMPRESSION_PACKBITS;
}

}  // namespace

int32_t CRasterImageTiff::Encode(std::FILE* file) {
  if (!HasPixels()) return 0;
  tiff_handle tif = open_tiff_on_file(file, "w");
  if (!tif) {
    SetErrorText("Error encountered while opening TIFF file");
    return 0;
  }
  const int32_t w = GetWidth();
  const int32_t h = GetHeight();
  const int32_t bits = GetBitCount();
  const uint16_t samples = bits == 24 ? 3 : 1;
  TIFF* t = tif.get();
  TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0);
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(w));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(h));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples);
  // 24 bits over 3 samples gives 8 each; palette pictures keep their 1, 4 or 8 bits in a single
  // sample.
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(bits / samples));
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, samples == 3 ? k_photometric_rgb : k_photometric_palette);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  // With one row a strip, each scanline written below forms a strip of its own.
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 1u);
  TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  // The tag call is variadic and libtiff takes a double here, so an integer literal would be
  // misread.
  TIFFSetField(t, TIFFTAG_XRESOLUTION, 72.0);
  TIFFSetField(t, TIFFTAG_YRESOLUTION, 72.0);
  TIFFSetField(t, TIFFTAG_COMPRESSION, compression_for(bits));
  if (samples == 1) {
    const uint32_t n = GetPaletteEntries();
    // One buffer holds three tables in a row: n reds, n greens, n blues.
    std::vector<uint16_t> map(size_t(n) * 3);
    for (uint32_t i = 0; i < n; ++i) {
      uint8_t r, g, b;
      GetPaletteEntry(int32_t(i), r, g, b);
      // Stretches 8 bits to 16 by a factor of 257, so 128 becomes 32896 and 255 becomes 65535.
      map[i] = uint16_t(r * 65535 / 255);
      map[n + i] = uint16_t(g * 65535 / 255);
      map[2 * n + i] = uint16_t(b * 65535 / 255);
    }
    // libtiff works out the length of each table from the bits per sample, so that tag has to be
    // set before this one.
    TIFFSetField(t, TIFFTAG_COLORMAP, map.data(), map.data() + n, map.data() + 2 * n);
  }
  // Bytes that hold pixels, without row padding: 10 pixels take 2 bytes at 1 bit, 5 at 4 bits and
  // 30 at 24 bits.
  const size_t line_bytes = (size_t(w) * size_t(bits) + 7) / 8;
  std::vector<uint8_t> line(line_bytes);
  for (int32_t r = 0; r < h; ++r) {
    // The colour swap works on this copy, so the image itself keeps its byte order.
    std::memcpy(line.data(), GetRow(h - 1 - r), line_bytes);
    if (bits == 24) swap_rgb_triples(line.data(), line_bytes);
    if (TIFFWriteScanline(t, line.data(), uint32_t(r), 0) < 0) {
      SetErrorText("Write error in TIFF file");
      return 0;
    }
  }
  if (!TIFFWriteDirectory(t)) {
    SetErrorText("Write error in TIFF file");
    return 0;
  }
  // The handle is released before the stream is tested, so an error raised by that last step still
  // counts.
  tif.reset();
  return std::ferror(file) ? 0 : 1;
}

int32_t CRasterImageTiff::Decode(std::FILE* file) {
  const uint64_t file_bytes = bytes_left(file);
  tiff_handle tif = open_tiff_on_file(file, "r");
  if (!tif) {
    SetErrorText("Error encountered while opening TIFF file");
    return 0;
  }
  TIFF* t = tif.get();
  SetFrameCount(int32_t(TIFFNumberOfDirectories(t)));
  // Pages count from 0. The range is tested before the cast to tdir_t, which would turn a negative
  // frame into some other page number.
  if (frame < 0 || frame >= GetFrameCount() || !TIFFSetDirectory(t, tdir_t(frame))) {
    SetErrorText("Error: page not present in TIFF file");
    return 0;
  }
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(t, TIFFTAG_COMPRESSION, &compression);
  if (compression == COMPRESSION_LZW) {
    SetErrorText("LZW compression is no longer supported due to Unisys patent enforcement");
    return 0;
  }
  // The tags belong to the page just selected. A missing width or height stays 0 and goes into the
  // size check that way; a missing photometric tag means min-is-black.
  uint32_t width = 0, height = 0, rows_per_strip = 0;
  uint16_t samples = 1, bits = 1, photometric = k_photometric_min_is_black;
  TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(t, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &rows_per_strip);
  TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric);
  // Deflate unpacks a byte into at most 1032, a byte of rows holds at most 8 pixels;
  // the fax codes of one-bit pictures go further, to a row of white in a few bits.
  if (!CheckFrameSize(width, height, file_bytes, 32768)) return 0;
  if (read_as_colour(photometric, bits)) {
    if (!Create(int32_t(width), int32_t(height), 24)) return 0;
    std::vector<uint32_t> raster;
    try {
      raster.resize(size_t(width) * height);
    } catch (const std::bad_alloc&) {
      SetErrorText("No space for raster buffer");
      return 0;
    }
    // Rows come bottom row first, as the block keeps them.
    if (!TIFFReadRGBAImage(t, width, height, raster.data(), 0)) {
      // The final 0 tells libtiff not to stop at the first decoding error, so a partly damaged
      // picture may still load.
      SetErrorText("Corrupted TIFF file!");
      return 0;
    }
    for (uint32_t y = 0; y < height; ++y) {
      uint8_t* row = GetRow(int32_t(y));
      for (uint32_t x = 0; x < width; ++x) {
        // libtiff packs red into the lowest byte: 0xFF332211 has red 0x11, green 0x22 and blue
        // 0x33, stored as 33 22 11. The alpha byte is dropped.
        const uint32_t p = raster[size_t(y) * width + x];
        row[3 * x] = uint8_t(TIFFGetB(p));
        row[3 * x + 1] = uint8_t(TIFFGetG(p));
        row[3 * x + 2] = uint8_t(TIFFGetR(p));
      }
    }
    return 1;
  }
  // Palette and grey pictures keep their depth; only 1, 4 and 8 bits fit the block's rows.
  if (samples != 1 || (bits != 1 && bits != 4 && bits != 8)) {
    SetErrorText("Unsupported TIFF file");
    return 0;
  }
  if (!Create(int32_t(width), int32_t(height), bits)) return 0;
  const uint32_t n = GetPaletteEntries();
  if (photometric == k_photometric_palette) {
    uint16_t *reds = nullptr, *greens = nullptr, *blues = nullptr;
    // The three tables belong to libtiff, so the colours are converted into local vectors.
    if (!TIFFGetField(t, TIFFTAG_COLORMAP, &reds, &greens, &blues)) {
      SetErrorText("Unable to allocate TIFF palette");
      return 0;
    }
    bool wide = false;
    // A single value above 255 marks the whole map as 16-bit; otherwise the values are taken as
    // 8-bit and kept.
    for (uint32_t i = 0; i < n; ++i) wide = wide || reds[i] > 255 || greens[i] > 255 || blues[i] > 255;
    std::vector<uint8_t> r(n), g(n), b(n);
    for (uint32_t i = 0; i < n; ++i) {
      // Undoes the stretch made in Encode: 32896 * 255 / 65535 is 128 again.
      r[i] = uint8_t(wide ? reds[i] * 255u / 65535u : reds[i]);
      g[i] = uint8_t(wide ? greens[i] * 255u / 65535u : greens[i]);
      b[i] = uint8_t(wide ? blues[i] * 255u / 65535u : blues[i]);
    }
    SetPalette(n, r.data(), g.data(), b.data());
  } else {
    // Grey: rising from black for min-is-black, falling for min-is-white.
    std::vector<uint8_t> ramp(n);
    for (uint32_t i = 0; i < n; ++i) {
      // With 16 entries, entry 5 gives 85, or 170 when min is white. The division needs at least
      // two entries.
      const uint8_t v = uint8_t(i * 255 / (n - 1));
      ramp[i] = photometric == k_photometric_min_is_white ? uint8_t(255 - v) : v;
    }
    SetPalette(n, ramp.data());
  }
  const tmsize_t strip_size = TIFFStripSize(t);
  const tmsize_t line_bytes = TIFFScanlineSize(t);
  // The copy below moves whole lines, so libtiff's line length must match the packed length: 10
  // pixels of 4 bits make 5 bytes.
  if (strip_size <= 0 || line_bytes != tmsize_t((uint64_t(width) * bits + 7) / 8)) {
    SetErrorText("Corrupted TIFF file!");
    return 0;
  }
  // A missing tag defaults to a huge count, meaning one strip for the whole picture; the clamp
  // keeps the row arithmetic within the height.
  if (rows_per_strip == 0 || rows_per_strip > height) rows_per_strip = height;
  std::vector<uint8_t> strip(static_cast<size_t>(strip_size));
  const tstrip_t strips = TIFFNumberOfStrips(t);
  // The 64-bit product cannot wrap, and once it is below the height the 32-bit product in the body
  // is exact too.
  for (tstrip_t s = 0; s < strips && uint64_t(s) * rows_per_strip < height; ++s) {
    const tmsize_t got = TIFFReadEncodedStrip(t, s, strip.data(), strip_size);
    if (got < 0) {
      SetErrorText("Corrupted TIFF file!");
      return 0;
    }
    const uint32_t first = s * rows_per_strip;
    for (uint32_t i = 0; i < rows_per_strip && first + i < height; ++i) {
      if (tmsize_t(i + 1) * line_bytes > got) break;  // a short strip leaves its last rows blank
      // For height 10 and 4 rows a strip, row 2 of strip 1 is picture row 6 and goes to image row
      // 3.
      std::memcpy(GetRow(int32_t(height - 1 - first - i)), strip.data() + size_t(i) * size_t(line_bytes),
                  size_t(line_bytes));
    }
  }
  return 1;
}
