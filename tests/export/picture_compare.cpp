/*
 * Turns rendered pictures into masks of dark blocks and measures how much two masks disagree. A
 * PNG is loaded as a cairo surface, ink_of reduces it to zeros and ones, and compare_ink tries
 * nearby offsets, scoring each with share_at. A one-pixel tolerance in both directions absorbs
 * small differences in edges. Two small helpers run a shell command and give the font folder.
 */
#include "tests/export/picture_compare.h"

#include <sys/wait.h>

#include <cstdlib>
#include <vector>

#include "tests/support/test_env.h"

namespace vq::test {

surface_ptr load_png(const std::filesystem::path& path) {
  surface_ptr s(cairo_image_surface_create_from_png(path.c_str()));
  // Cairo reports a failed read through an error surface, so the status decides; the smart pointer
  // still releases that surface.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

int64_t ink_mask::count() const {
  int64_t n = 0;
  // ink_of stores only 0 or 1, so the sum is the number of ink pixels.
  for (uint8_t v : ink) n += v;
  return n;
}

ink_mask ink_of(cairo_surface_t* s, int32_t factor) {
  ink_mask m;
  // Pending drawing must reach the pixel buffer before it is read directly.
  cairo_surface_flush(s);
  const int32_t w = cairo_image_surface_get_width(s);
  const int32_t h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  // Rounds up so edge pixels keep a block: width 10 with factor 4 gives 3 columns, the last
  // averaging only 2 pixels across.
  m.width = (w + factor - 1) / factor;
  m.height = (h + factor - 1) / factor;
  std::vector<int64_t> sum(static_cast<size_t>(m.width) * m.height, 0);
  std::vector<int32_t> n(sum.size(), 0);
  for (int32_t y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const int a = alpha ? static_cast<int>(p >> 24) : 255;
      // Premultiplied colour over white.
      const int r = static_cast<int>((p >> 16) & 0xFF) + (255 - a);
      const int g = static_cast<int>((p >> 8) & 0xFF) + (255 - a);
      const int b = static_cast<int>(p & 0xFF) + (255 - a);
      const size_t at = static_cast<size_t>(y / factor) * m.width + x / factor;
      sum[at] += (30 * r + 59 * g + 11 * b) / 100;
      ++n[at];
    }
  }
  m.ink.assign(sum.size(), 0);
  // Dividing by the pixels actually counted keeps partial edge blocks from looking darker or
  // lighter. An average of exactly 128 is not ink.
  for (size_t i = 0; i < sum.size(); ++i) m.ink[i] = n[i] && sum[i] / n[i] < 128 ? 1 : 0;
  return m;
}

namespace {

// Neighbours beyond the border read as no ink, so callers may pass shifted coordinates outside the
// mask.
bool ink_near(const ink_mask& m, int32_t x, int32_t y) {
  for (int32_t j = -1; j <= 1; ++j) {
    for (int32_t i = -1; i <= 1; ++i) {
      if (m.at(x + i, y + j)) return true;
    }
  }
  return false;
}

// Pixel (x, y) of a is matched with (x + dx, y + dy) of b. Both directions are counted, so ink
// missing from either picture raises the share: 10 ink pixels in each with 2 unmatched gives 2 /
// 20 = 0.1.
double share_at(const ink_mask& a, const ink_mask& b, int32_t dx, int32_t dy) {
  int64_t lonely = 0;
  int64_t total = 0;
  for (int32_t y = 0; y < a.height; ++y) {
    for (int32_t x = 0; x < a.width; ++x) {
      if (!a.at(x, y)) continue;
      ++total;
      if (!ink_near(b, x + dx, y + dy)) ++lonely;
    }
  }
  for (int32_t y = 0; y < b.height; ++y) {
    for (int32_t x = 0; x < b.width; ++x) {
      if (!b.at(x, y)) continue;
      ++total;
      if (!ink_near(a, x - dx, y - dy)) ++lonely;
    }
  }
  // Two blank masks score 1.0, the worst share, rather than passing as a match.
  return total ? static_cast<double>(lonely) / static_cast<double>(total) : 1.0;
}

}  // namespace

ink_difference compare_ink(const ink_mask& a, const ink_mask& b, int32_t dx, int32_t dy, int32_t reach) {
  ink_difference best;
  for (int32_t j = -reach; j <= reach; ++j) {
    for (int32_t i = -reach; i <= reach; ++i) {
      const double s = share_at(a, b, dx + i, dy + j);
      // The strict comparison keeps the first of equal offsets. If none scores below 1.0, the
      // result keeps its defaults, with offset (0, 0) rather than (dx, dy).
      if (s < best.share) best = {s, dx + i, dy + j};
    }
  }
  return best;
}

int run_command(const std::string& command) {
  const int status = std::system(command.c_str());
  // A shell killed by a signal also gives -1, while a command the shell cannot find gives the
  // shell's own status, 127.
  if (status == -1 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::filesystem::path project_font_dir() { return font_build_dir(); }

}  // namespace vq::test
