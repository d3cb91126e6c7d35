#pragma once
// Pictures of the same equation from two renderers, compared by their ink.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vq::test {

struct surface_deleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using surface_ptr = std::unique_ptr<cairo_surface_t, surface_deleter>;

// Null when the file is not a PNG cairo reads.
surface_ptr load_png(const std::filesystem::path& path);

// Ink: a pixel darker than half grey over white (transparent pixels are white).
struct ink_mask {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> ink;
  bool at(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<size_t>(y) * width + x];
  }
  int64_t count() const;
};
// Blocks of factor x factor pixels averaged first (a picture drawn large
// compared at a smaller scale).
ink_mask ink_of(cairo_surface_t* s, int32_t factor = 1);

// How far two pictures disagree when `b` is laid over `a` moved by (dx, dy):
// the ink pixels of either without ink of the other within one pixel, as a
// share of all ink of both. `best` searches the offsets within `reach` of
// (dx, dy) and keeps the smallest.
struct ink_difference {
  double share = 1.0;
  int32_t dx = 0;
  int32_t dy = 0;
};
ink_difference compare_ink(const ink_mask& a, const ink_mask& b, int32_t dx, int32_t dy, int32_t reach);

// Runs a shell command; its exit status (-1 when it could not run).
int run_command(const std::string& command);

// The project's font folder, where Ghostscript and the renderers find the faces.
std::filesystem::path project_font_dir();

}  // namespace vq::test
