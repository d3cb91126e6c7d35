#pragma once
// How large a picture drawn from an equation may be (the picture files, the
// clipboard's pictures, the EPS preview): at most k_max_picture_side pixels a
// side and k_max_picture_pixels pixels in all. The count is what the raster
// writers hold: they keep a picture's pixels as 24-bit rows, 3 bytes a pixel
// and each row padded to 4 bytes, in one block of at most 256 MB
// (k_max_raster_block, which asserts that the largest picture fits). Every road
// measures the picture and refuses a larger one before it takes memory for
// any pixel.
#include <cstdint>
#include <string>

inline constexpr int32_t k_max_picture_side = 20000;
inline constexpr int64_t k_max_picture_pixels = 89'000'000;

// Whether a picture of width x height pixels passes a limit.
constexpr bool picture_too_large(int64_t width, int64_t height) {
  return width > k_max_picture_side || height > k_max_picture_side || width * height > k_max_picture_pixels;
}

// The sentence that tells the user which limit a picture of width x height
// pixels passes, its size in it; empty when it passes none.
std::string picture_too_large_text(int64_t width, int64_t height);
