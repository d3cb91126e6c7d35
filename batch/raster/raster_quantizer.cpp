/*
 * Reduces a 24-bit image to palette indices in two passes over its pixels. The first gathers
 * distinct colours and settles the palette: those colours themselves, or the fixed one. The second
 * looks each pixel up in a colour-to-index map, so the nearest-colour search runs at most once per
 * distinct colour. The result grows in a local image and reaches the caller's only at the end.
 */
#include "batch/raster/raster_quantizer.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using rgb_triple = std::array<uint8_t, 3>;

// The fixed palette: 216 cube colours (levels 0, 51, ..., 255), then 40 greys
// between the cube's own greys.
std::vector<rgb_triple> fixed_palette() {
  std::vector<rgb_triple> p;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) p.push_back({uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)});
  // Steps of 6 land on the cube's greys at 102, 153 and 204, which become 105, 156 and 207. The
  // fortieth grey is 249, and 216 + 40 fills the 256 entries exactly.
  for (int i = 0, v = 0; i < 40; ++i) {
    v += 6;
    if (v % 51 == 0) v += 3;  // skip the cube's greys
    p.push_back({uint8_t(v), uint8_t(v), uint8_t(v)});
  }
  return p;
}

// The least squared distance wins, and the strict comparison keeps the earlier entry on a tie:
// grey 3 is as far from black as from grey 6, and gets black.
int32_t nearest(const std::vector<rgb_triple>& palette, uint8_t r, uint8_t g, uint8_t b) {
  int32_t best = 0;
  int64_t best_distance = INT64_MAX;
  for (size_t i = 0; i < palette.size(); ++i) {
    const int64_t dr = palette[i][0] - r, dg = palette[i][1] - g, db = palette[i][2] - b;
    const int64_t d = dr * dr + dg * dg + db * db;
    if (d < best_distance) {
      best_distance = d;
      best = int32_t(i);
    }
  }
  return best;
}

}  // namespace

bool quantize_to_palette(const CRasterImage& source, CRasterImage& out) {
  if (!source.HasPixels() || source.GetBitCount() != 24) return false;
  const int32_t w = source.GetWidth();
  const int32_t h = source.GetHeight();
  std::unordered_map<uint32_t, int32_t> exact;
  // Stops at the 257th colour, which is enough to rule out an exact palette.
  for (int32_t y = 0; y < h && exact.size() <= 256; ++y)
    for (int32_t x = 0; x < w && exact.size() <= 256; ++x) exact.try_emplace(source.GetPixelColor(x, y), 0);
  std::vector<rgb_triple> palette;
  if (exact.size() <= 256) {
    for (auto& [color, index] : exact) {
      index = int32_t(palette.size());
      palette.push_back({uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color)});
    }
  } else {
    exact.clear();
    palette = fixed_palette();
  }
  CRasterImage image;
  if (!image.Create(w, h, 8)) return false;
  std::vector<uint8_t> triples;
  for (const rgb_triple& c : palette) triples.insert(triples.end(), c.begin(), c.end());
  image.SetPaletteRGB(triples.data(), uint32_t(palette.size()));
  std::unordered_map<uint32_t, int32_t> cache = std::move(exact);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = source.GetPixelColor(x, y);
      auto it = cache.find(c);
      if (it == cache.end())
        it = cache.emplace(c, nearest(palette, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c))).first;
      image.SetPixelIndex(x, y, it->second);
    }
  }
  image.transparent_index = source.transparent_index;
  out.TakeOver(image);
  return true;
}
