#pragma once
// Small images with known pixels for the raster and carrier tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/raster/CRasterImage.h"

namespace vq::test {

// A palette image of `bits` (1, 4 or 8) whose pixel (x, y) has index
// (x * 7 + y * 3 + seed) mod entries, and whose palette entries are distinct.
void make_palette_image(CRasterImage& image, int32_t w, int32_t h, int32_t bits, uint32_t seed = 0);
// A 24-bit image of pseudo-random colours (or a smooth gradient).
void make_rgb_image(CRasterImage& image, int32_t w, int32_t h, uint32_t seed, bool smooth = false);
// An 8-bit image of pseudo-random indices: nothing repeats, so the GIF table fills.
void make_noise_image(CRasterImage& image, int32_t w, int32_t h, int32_t bits, uint32_t seed);

// Every pixel's colour, row 0 = the block's first row.
std::vector<uint32_t> pixel_colors(const CRasterImage& image);

// A fresh path in the test's temporary folder.
std::filesystem::path temp_path(const std::string& name);
std::vector<uint8_t> read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace vq::test
