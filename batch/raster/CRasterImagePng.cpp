/*
 * Reads and writes PNG pictures through libpng, with the whole of libpng's state held in one heap
 * object per call. Reading checks the claimed size, asks libpng for transformations, creates the
 * image in the resulting format, decodes the full picture into a buffer and then copies it in.
 * Writing sends the header and palette first, then one row at a time. PNG runs top row first and
 * the image bottom row first, so both directions turn the row order round. A libpng error jumps
 * back to the setjmp in the running call, which returns 0.
 */
#include "batch/raster/CRasterImagePng.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

#include "batch/raster/raster_file.h"

namespace {

void stay_quiet(png_structp, png_const_charp) {}

// libpng requires that its error handler does not return, so control goes back to the caller's
// setjmp.
[[noreturn]] void jump_back(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Everything that lives across the library's error jump, on the heap so that
// no local changes between the jump's setting and its landing.
struct png_work {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // Selects the matching destroy function; both accept a png that is still null, so early returns
  // need no cleanup of their own.
  bool writing = false;
  // The whole picture while reading, a single RGB row while writing.
  std::vector<png_byte> pixels;
  std::vector<png_bytep> rows;
  std::vector<png_color> palette;
  ~png_work() {
    if (writing) {
      png_destroy_write_struct(&png, &info);
    } else {
      png_destroy_read_struct(&png, &info, nullptr);
    }
  }
};

// The decoded rows of one picture into the image, row 0 = the picture's top.
void store_rows(CRasterImage& image, const png_work& w, int color_type) {
  const int32_t width = image.GetWidth();
  const int32_t height = image.GetHeight();
  for (int32_t r = 0; r < height; ++r) {
    const png_byte* src = w.rows[size_t(r)];
    // With a height of 4, picture row 0 lands in image row 3 and picture row 3 in image row 0.
    const int32_t y = height - 1 - r;
    if (color_type == PNG_COLOR_TYPE_PALETTE) {
      // Decoded palette rows hold one index a byte, while the image may pack several into one.
      for (int32_t x = 0; x < width; ++x) image.SetPixelIndex(x, y, src[x]);
    } else if (color_type == PNG_COLOR_TYPE_GRAY) {
      // The grey sample itself serves as the palette index, which works because Decode has set a
      // grey palette.
      std::memcpy(image.GetRow(y), src, size_t(width));
    } else {
      std::memcpy(image.GetRow(y), src, size_t(width) * 3);
      swap_rgb_triples(image.GetRow(y), size_t(width) * 3);
    }
  }
}

}  // namespace

int32_t CRasterImagePng::Decode(std::FILE* file) {
  auto w = std::make_unique<png_work>();
  w->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_back, stay_quiet);
  if (!w->png) return 0;
  w->info = png_create_info_struct(w->png);
  if (!w->info) return 0;
  // Errors from the libpng calls below land here. The pointer w has not changed since, so its
  // destructor can still free both structures.
  if (setjmp(png_jmpbuf(w->png))) {
    SetErrorText("Corrupted PNG file");
    return 0;
  }
  png_set_user_limits(w->png, k_max_raster_side, k_max_raster_side);
  // Measured before libpng reads anything and moves the file position.
  const uint64_t file_bytes = bytes_left(file);
  png_init_io(w->png, file);
  png_read_info(w->png, w->info);
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, color_type = 0;
  png_get_IHDR(w->png, w->info, &width, &height, &bit_depth, &color_type, nullptr, nullptr, nullptr);
  // Deflate unpacks a byte into at most 1032, a byte of rows holds at most 8 pixels.
  if (uint64_t(width) * height * 4 > k_max_raster_block || !CheckFrameSize(width, height, file_bytes, 1032 * 8)) {
    SetErrorText("Image size out of range");
    return 0;
  }
  if (bit_depth == 16) png_set_strip_16(w->png);
  // Composing removes the alpha channel, so RGBA arrives as three-channel RGB and passes the
  // format test below.
  if ((color_type & PNG_COLOR_MASK_ALPHA) || png_get_valid(w->png, w->info, PNG_INFO_tRNS)) {
    png_color_16 background{};
    background.red = 31;
    background.green = 127;
    background.blue = 255;
    png_set_background(w->png, &background, PNG_BACKGROUND_GAMMA_SCREEN, 0, 1.0);
  }
  // Scales the samples to the full range: a 2-bit value of 2 becomes 170, which fits the 256-step
  // grey palette.
  if (color_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(w->png);
  // Spreads indices to a byte each without scaling: a 4-bit pair 0x3A becomes 3 and 10.
  if (color_type == PNG_COLOR_TYPE_PALETTE && bit_depth < 8) png_set_packing(w->png);
  png_set_interlace_handling(w->png);
  // The transformations must be requested before this call; after it the getters describe the
  // converted rows.
  png_read_update_info(w->png, w->info);
  const int out_type = png_get_color_type(w->png, w->info);
  const int channels = png_get_channels(w->png, w->info);
  const bool usable = (out_type == PNG_COLOR_TYPE_PALETTE && channels == 1) ||
                      (out_type == PNG_COLOR_TYPE_GRAY && channels == 1) ||
                      (out_type == PNG_COLOR_TYPE_RGB && channels == 3);
  if (!usable) {
    SetErrorText("Unsupported PNG file");
    return 0;
  }
  // For palettes this is still the file's depth, read before unpacking, so a 4-bit picture gets a
  // 4-bit image.
  const int32_t depth = out_type == PNG_COLOR_TYPE_PALETTE ? bit_depth : out_type == PNG_COLOR_TYPE_GRAY ? 8 : 24;
  if (!Create(int32_t(width), int32_t(height), depth)) return 0;
  if (out_type == PNG_COLOR_TYPE_PALETTE) {
    png_colorp palette = nullptr;
    int count = 0;
    if (png_get_PLTE(w->png, w->info, &palette, &count) && palette)
      SetPaletteRGB(reinterpret_cast<const uint8_t*>(palette), uint32_t(count));
  } else if (out_type == PNG_COLOR_TYPE_GRAY) {
    SetGreyPalette();
  }
  const size_t row_bytes = png_get_rowbytes(w->png, w->info);
  w->pixels.resize(row_bytes * height);
  w->rows.resize(height);
  // The buffer already has its final size, so these pointers stay valid while libpng fills the
  // rows.
  for (png_uint_32 r = 0; r < height; ++r) w->rows[r] = w->pixels.data() + row_bytes * r;
  png_read_image(w->png, w->rows.data());
  store_rows(*this, *w, out_type);
  return 1;
}

int32_t CRasterImagePng::Encode(std::FILE* file) {
  if (!HasPixels()) return 0;
  auto w = std::make_unique<png_work>();
  // Set before the write structure exists, so that any return from here on destroys it as one.
  w->writing = true;
  w->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_back, stay_quiet);
  if (!w->png) return 0;
  w->info = png_create_info_struct(w->png);
  if (!w->info) return 0;
  const int32_t width = GetWidth();
  const int32_t height = GetHeight();
  const int32_t bits = GetBitCount();
  const bool palette = GetPalette() != nullptr;
  w->pixels.resize(size_t(width) * 3);
  if (setjmp(png_jmpbuf(w->png))) {
    SetErrorText("Write error in PNG file");
    return 0;
  }
  png_init_io(w->png, file);
  png_set_IHDR(w->png, w->info, png_uint_32(width), png_uint_32(height), palette ? bits : 8,
               palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    w->palette.resize(GetPaletteEntries());
    for (size_t i = 0; i < w->palette.size(); ++i)
      GetPaletteEntry(int32_t(i), w->palette[i].red, w->palette[i].green, w->palette[i].blue);
    png_set_PLTE(w->png, w->info, w->palette.data(), int(w->palette.size()));
  }
  png_write_info(w->png, w->info);
  for (int32_t y = height - 1; y >= 0; --y) {
    png_bytep row = GetRow(y);
    // Palette rows go out as the image stores them; 24-bit rows are swapped in a copy, which
    // leaves the image unchanged.
    if (!palette) {
      std::memcpy(w->pixels.data(), row, w->pixels.size());
      swap_rgb_triples(w->pixels.data(), w->pixels.size());
      row = w->pixels.data();
    }
    png_write_row(w->png, row);
  }
  png_write_end(w->png, w->info);
  return std::ferror(file) ? 0 : 1;
}
