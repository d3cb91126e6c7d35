/*
 * Builds test images whose pixels follow from the arguments alone, so a test can rebuild or
 * predict them, and moves bytes between memory and files. Each image maker calls Create first,
 * since the palette size and the row memory it then uses come from the image.
 */
#include "tests/batch/raster_test_images.h"

#include <fstream>
#include <iterator>

#include "platform/paths.h"

namespace vq::test {
namespace {

// A linear congruential step modulo 2^32. The low 8 bits are dropped because they repeat after at
// most 256 steps, which leaves 24 bits, one colour's worth.
uint32_t next_random(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

}  // namespace

void make_palette_image(CRasterImage& image, int32_t w, int32_t h, int32_t bits, uint32_t seed) {
  image.Create(w, h, bits);
  const uint32_t n = image.GetPaletteEntries();
  std::vector<uint8_t> triples;
  // The third byte, 255 - i, differs for up to 256 entries and so keeps them distinct. Dividing by
  // n - 1 needs at least two entries; with 16, the first byte climbs in steps of 17 to 255.
  for (uint32_t i = 0; i < n; ++i)
    triples.insert(triples.end(), {uint8_t(i * 255 / (n - 1)), uint8_t((i * 37 + 11) % 256), uint8_t(255 - i)});
  image.SetPaletteRGB(triples.data(), n);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) image.SetPixelIndex(x, y, int32_t((uint32_t(x) * 7 + uint32_t(y) * 3 + seed) % n));
}

void make_rgb_image(CRasterImage& image, int32_t w, int32_t h, uint32_t seed, bool smooth) {
  image.Create(w, h, 24);
  uint32_t state = seed;
  for (int32_t y = 0; y < h; ++y) {
    uint8_t* row = image.GetRow(y);
    for (int32_t x = 0; x < w; ++x) {
      if (smooth) {
        // The max keeps an image one pixel wide or high from dividing by zero.
        row[3 * x] = uint8_t(x * 255 / std::max(1, w - 1));
        row[3 * x + 1] = uint8_t(y * 255 / std::max(1, h - 1));
        row[3 * x + 2] = 128;
      } else {
        const uint32_t v = next_random(state);
        row[3 * x] = uint8_t(v);
        row[3 * x + 1] = uint8_t(v >> 8);
        row[3 * x + 2] = uint8_t(v >> 16);
      }
    }
  }
}

void make_noise_image(CRasterImage& image, int32_t w, int32_t h, int32_t bits, uint32_t seed) {
  // Called for its size and palette; the loop below overwrites every index.
  make_palette_image(image, w, h, bits, 0);
  uint32_t state = seed;
  const uint32_t n = image.GetPaletteEntries();
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) image.SetPixelIndex(x, y, int32_t(next_random(state) % n));
}

std::vector<uint32_t> pixel_colors(const CRasterImage& image) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < image.GetHeight(); ++y)
    for (int32_t x = 0; x < image.GetWidth(); ++x) out.push_back(image.GetPixelColor(x, y));
  return out;
}

// The counter gives repeated names different paths ("1-a", then "2-a"), so keep the result to
// reach the file again.
std::filesystem::path temp_path(const std::string& name) {
  static int counter = 0;
  return vq::platform::temp_dir() / (std::to_string(++counter) + "-" + name);
}

// A file that can't be opened gives an empty vector, just as an empty file does.
std::vector<uint8_t> read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace vq::test
