#pragma once
// One element's attribute block "[" f1 "," ... "]" as read from the native
// text. `present` collects the node-flag bit of every field that was given:
// 0x2 level, 0x4 style, 0x8 spacing class, 0x10 font, 0x20 size, 0x40 face,
// 0x800 colour, 0x40000/0x80000/0x100000/0x200000 box frame bits,
// 0x400000 frame colour. Fields not given (or outside the accepted mask) are 0.
#include <cstdint>

// Node-flag bits of the attribute fields (they double as the writer's field mask).
enum : uint32_t {
  attr_level = 0x2,
  attr_style = 0x4,
  attr_spacing_class = 0x8,
  attr_font = 0x10,
  attr_size = 0x20,
  attr_face = 0x40,
  attr_color = 0x800,
  attr_frame_left = 0x40000,   // written field 10 bit 1
  attr_frame_right = 0x80000,  // written field 10 bit 2
  attr_rule_line = 0x100000,   // written field 10 value 4: rule under the line
  attr_rule_box = 0x200000,    // written field 10 value 8: rule as wide as the box
  attr_frame_bits = 0x3C0000,
  attr_frame_color = 0x400000,
};

// Largest values an attribute may carry: they index the size, style and gap tables.
inline constexpr int32_t k_max_size_level = 10;
inline constexpr int32_t k_max_style = 37;
inline constexpr int32_t k_max_spacing_class = 10;

struct ceq_attrib {
  int32_t nudge_x = 0;  // 1/32 pt at 100 % zoom
  int32_t nudge_y = 0;
  int32_t level = 0;
  int32_t style = 0;
  int32_t spacing_class = 0;
  int32_t font_index = 0;  // into the reader's font dictionary
  float size = 0;          // points
  int32_t face = 0;        // face flags (bit 1 bold, 2 italic, ...)
  int32_t color = 0;
  int32_t frame_color = 0;
  uint32_t present = 0;

  bool has(uint32_t bit) const { return (present & bit) != 0; }
};
