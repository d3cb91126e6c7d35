/*
 * Gives a PNG a transparent background by decoding it into 8-bit rows, changing them and encoding
 * them again. One way computes alpha bytes from the luminance of the pixels, the other keeps the
 * pixels and names white as transparent. Both share a decoder and an encoder built on libpng,
 * whose errors jump back to a setjmp point, so their state sits in heap objects with destructors
 * that free the library's structures. A file is written back only after the new bytes are complete
 * in memory.
 */
#include "batch/picture/png_transparency.h"

#include <png.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "batch/picture/picture_files.h"
#include "core/model/picture_limits.h"
#include "platform/profile_store.h"

namespace {

void stay_quiet(png_structp, png_const_charp) {}

// libpng requires that an error handler does not return; the jump lands at the setjmp of the
// decoder or encoder.
[[noreturn]] void jump_back(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The decoded picture, between reading and writing.
struct png_picture {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int color_type = 0;
  int bit_depth = 0;
  std::vector<png_byte> pixels;
  size_t row_bytes = 0;
};

// Everything that lives across the library's error jump sits on the heap, so
// no local changes between setting the jump and landing there.
struct png_reading {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::span<const uint8_t> input;
  size_t position = 0;
  std::vector<png_bytep> rows;
  // The library accepts null pointers here, so an early return after either creation step frees
  // just what exists.
  ~png_reading() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct png_writing {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<uint8_t> output;
  std::vector<png_bytep> rows;
  ~png_writing() { png_destroy_write_struct(&png, &info); }
};

void png_read_from_stream(png_structp png, png_bytep to, png_size_t n) {
  auto* r = static_cast<png_reading*>(png_get_io_ptr(png));
  // `position` stays within the input, so the subtraction cannot wrap, whereas adding `n` to it
  // could.
  if (n > r->input.size() - r->position) png_error(png, "read past the end");
  std::memcpy(to, r->input.data() + r->position, n);
  r->position += n;
}

void png_write_to_buffer(png_structp png, png_bytep from, png_size_t n) {
  auto* w = static_cast<png_writing*>(png_get_io_ptr(png));
  w->output.insert(w->output.end(), from, from + n);
}


bool decode_png_buffer(std::span<const uint8_t> input, png_picture& picture, bool add_alpha) {
  if (input.size() < 8 || png_sig_cmp(input.data(), 0, 8) != 0) return false;
  auto r = std::make_unique<png_reading>();
  r->input = input;
  r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_back, stay_quiet);
  if (!r->png) return false;
  r->info = png_create_info_struct(r->png);
  if (!r->info) return false;
  // Zero on the first pass; a library error comes back here with 1, and `picture` may then be
  // partly filled.
  if (setjmp(png_jmpbuf(r->png))) return false;
  // Set before the header is read, so that oversized sides are refused there.
  png_set_user_limits(r->png, k_max_picture_side, k_max_picture_side);
  png_set_read_fn(r->png, r.get(), png_read_from_stream);
  png_read_info(r->png, r->info);
  // Palettes and small greys become 8-bit samples (no palette is written
  // again), 16-bit samples are cut to 8, and RGB gets an opaque alpha byte.
  png_set_expand(r->png);
  png_set_strip_16(r->png);
  // Taken before the update below, after which the library reports the expanded type instead.
  const int original_type = png_get_color_type(r->png, r->info);
  const bool keyed = png_get_valid(r->png, r->info, PNG_INFO_tRNS) != 0;
  // A tRNS chunk already expands into an alpha channel, so such a picture gets no filler.
  if (add_alpha && !keyed && (original_type == PNG_COLOR_TYPE_RGB || original_type == PNG_COLOR_TYPE_PALETTE))
    png_set_filler(r->png, 255, PNG_FILLER_AFTER);
  png_set_interlace_handling(r->png);
  png_read_update_info(r->png, r->info);
  png_get_IHDR(r->png, r->info, &picture.width, &picture.height, &picture.bit_depth, &picture.color_type,
               nullptr, nullptr, nullptr);
  // The filler byte is not in the header the library reports.
  if (add_alpha && !keyed && picture.color_type == PNG_COLOR_TYPE_RGB) picture.color_type = PNG_COLOR_TYPE_RGB_ALPHA;
  picture.row_bytes = png_get_rowbytes(r->png, r->info);
  // The picture is one the editor drew, within the picture limit: every
  // picture it may write keeps its transparency (4 bytes a pixel here).
  if (picture_too_large(picture.width, picture.height)) return false;
  picture.pixels.assign(picture.row_bytes * picture.height, 0);
  r->rows.resize(picture.height);
  // The row pointers reach into `pixels`, which must not be resized while they are in use.
  for (png_uint_32 y = 0; y < picture.height; ++y) r->rows[y] = &picture.pixels[y * picture.row_bytes];
  png_read_image(r->png, r->rows.data());
  return true;
}

// With `white_transparent` a tRNS chunk names white as transparent, and no
// resolution chunk is written.
std::vector<uint8_t> encode_png_buffer(png_picture& picture, bool white_transparent) {
  auto w = std::make_unique<png_writing>();
  w->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_back, stay_quiet);
  if (!w->png) return {};
  w->info = png_create_info_struct(w->png);
  if (!w->info) return {};
  if (setjmp(png_jmpbuf(w->png))) return {};
  png_set_write_fn(w->png, w.get(), png_write_to_buffer, nullptr);
  png_set_IHDR(w->png, w->info, picture.width, picture.height, picture.bit_depth, picture.color_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (white_transparent) {
    png_color_16 white{};
    // 255 is white because the decoder delivers 8-bit samples.
    white.red = white.green = white.blue = white.gray = 255;
    // PNG forbids tRNS beside an alpha channel, so a picture that has one is written without it.
    if (!(picture.color_type & PNG_COLOR_MASK_ALPHA)) png_set_tRNS(w->png, w->info, nullptr, 0, &white);
  } else if (const uint32_t ppm = png_pixels_per_metre()) {
    png_set_pHYs(w->png, w->info, ppm, ppm, PNG_RESOLUTION_METER);
  }
  png_write_info(w->png, w->info);
  w->rows.resize(picture.height);
  for (png_uint_32 y = 0; y < picture.height; ++y) w->rows[y] = &picture.pixels[y * picture.row_bytes];
  png_write_image(w->png, w->rows.data());
  png_write_end(w->png, nullptr);
  // A member is not moved implicitly; without std::move the buffer would be copied.
  return std::move(w->output);
}

}  // namespace

uint8_t alpha_from_luminance(uint8_t red, uint8_t green, uint8_t blue, int32_t percent) {
  // Luminance and alpha in exact integers: L x 100 and t x 10000.
  const int64_t r = red, g = green, b = blue;
  const int64_t luminance100 = 59 * g + 30 * r + 11 * b;
  // This is percent x (255 - luminance), scaled: grey 200 at 200 percent gives 200 x 5500 =
  // 1100000, thus alpha 110; white gives 0.
  int64_t t10000 = int64_t(percent) * (25500 - luminance100);
  if (t10000 < 0) t10000 = 0;
  if (t10000 > 255 * 10000) t10000 = 255 * 10000;
  const auto t = uint8_t(t10000 / 10000);
  // Exact greys up to 128 stay opaque; 129 at 200 percent gives 252, so the step is small.
  if (r == g && g == b) return r <= 128 ? 255 : t;
  // The channels must lie within 85 to 115 percent of one another. (200, 190, 180) passes, with
  // t10000 = 1262000 and alpha 126; pure red fails and stays opaque.
  const bool nearly_grey = 85 * g <= 100 * r && 100 * r <= 115 * g && 85 * b <= 100 * g &&
                           100 * g <= 115 * b && 85 * r <= 100 * b && 100 * b <= 115 * r;
  return nearly_grey && t10000 < 127 * 10000 ? t : 255;
}

void set_alpha_from_luminance(uint8_t* rgba, size_t pixel_count, int32_t percent) {
  for (size_t i = 0; i < pixel_count; ++i, rgba += 4) rgba[3] = alpha_from_luminance(rgba[0], rgba[1], rgba[2], percent);
}

uint32_t png_pixels_per_metre() {
  const int32_t dpi = vq::platform::get_profile().get_int("VQSetting", "PNGRes", 72);
  // The default of 72 gives 2835; 0 tells the encoder to leave out the resolution.
  if (dpi < 36 || dpi > 1200) return 0;
  return uint32_t(std::lround(float(dpi) / 0.0254f));
}

std::optional<std::vector<uint8_t>> process_png_buffer(std::span<const uint8_t> png, int32_t percent) {
  png_picture picture;
  if (!decode_png_buffer(png, picture, true)) return std::nullopt;
  // Pictures decoded as grey have no RGBA pixels and are encoded again with their samples
  // unchanged.
  if (picture.color_type == PNG_COLOR_TYPE_RGB_ALPHA && picture.bit_depth == 8)
    set_alpha_from_luminance(picture.pixels.data(), size_t(picture.width) * picture.height, percent);
  std::vector<uint8_t> out = encode_png_buffer(picture, false);
  if (out.empty()) return std::nullopt;
  return out;
}

bool make_png_background_transparent(const std::filesystem::path& path) {
  const std::optional<std::vector<uint8_t>> bytes = read_picture_file(path);
  if (!bytes) return false;
  const auto processed = process_png_buffer(*bytes, 200);
  return processed && write_picture_file(path, *processed);
}

bool mark_png_white_transparent(const std::filesystem::path& path) {
  const std::optional<std::vector<uint8_t>> bytes = read_picture_file(path);
  if (!bytes) return false;
  png_picture picture;
  // No alpha is added, since a tRNS chunk could not be written beside it.
  if (!decode_png_buffer(*bytes, picture, false)) return false;
  const std::vector<uint8_t> out = encode_png_buffer(picture, true);
  return !out.empty() && write_picture_file(path, out);
}
