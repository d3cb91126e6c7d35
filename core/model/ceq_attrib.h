#pragma once
#include <cstdint>

// Each axis of a nudge lies within -limit .. limit (30 pt).
constexpr int32_t ceq_nudge_limit = 960;

// Parsed attribute block of the native text ("[...]"). `present` uses the
// node-flag bits of ceq_flag; nudges are 1/32 pt at 100 % zoom.
class ceq_attrib {
 public:
  ceq_attrib() = default;
  virtual ~ceq_attrib() = default;

  // Back to the defaults below, field by field: assigning a fresh record
  // would build and destroy one for every element read.
  void clear() {
    nudge_x = nudge_y = level = style = spacing_class = 0;
    font_index = face = color = frame_color = 0;
    size = 0.0f;
    present = 0;
  }

  int32_t nudge_x = 0;
  int32_t nudge_y = 0;
  int32_t level = 0;
  int32_t style = 0;
  int32_t spacing_class = 0;
  int32_t font_index = 0;
  int32_t face = 0;  // 1 bold, 2 italic, up to 0x10
  float size = 0.0f;
  int32_t color = 0;
  int32_t frame_color = 0;
  uint32_t present = 0;
};
