#pragma once
// The palettes' sizes: one record for the process with two scale codes (0 the
// docked strips, their pop-ups and the user-item row; 1 the tear-off windows),
// each 0..3 for 100, 150, 200 and 300 percent, and the icon tables by code.
#include <array>
#include <cstdint>

struct palette_metrics {
  std::int32_t percent;
  std::int32_t icon_width;   // W
  std::int32_t icon_height;  // H
  std::int32_t margin;       // M
  std::int32_t gap;          // G
  std::int32_t border;       // P (read for code 0 only)
  float factor;              // F
};

inline constexpr std::array<palette_metrics, 4> k_palette_metrics{{
    {100, 32, 36, 3, 2, 6, 1.0f},
    {150, 48, 54, 5, 3, 5, 1.5f},
    {200, 64, 72, 7, 4, 4, 2.0f},
    {300, 96, 108, 10, 6, 3, 3.0f},
}};

class CPaletteScale {
 public:
  enum which : std::int32_t { docked = 0, tear_off = 1 };
  // 150, 200 and 300 give the codes 1, 2, 3; any other percent 0.
  void SetPercent(std::int32_t which, std::int32_t percent);
  std::int32_t code(std::int32_t which) const { return codes_[which == tear_off ? 1 : 0]; }
  const palette_metrics& metrics(std::int32_t which) const { return k_palette_metrics[code(which)]; }
  std::int32_t IconWidth(std::int32_t which) const { return metrics(which).icon_width; }
  std::int32_t IconHeight(std::int32_t which) const { return metrics(which).icon_height; }

 private:
  std::array<std::int32_t, 2> codes_{0, 0};
};

// The process-wide record.
CPaletteScale& get_palette_scale();
void reset_palette_scale();

// The palettes' display mode ("PaletteViewType"): 0 zoom mode, any other value
// scaled-icon mode; fixed for the run.
enum class palette_mode { zoom, scaled };
