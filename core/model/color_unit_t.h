#pragma once
// One named colour of a document's colour table: its own colour model with
// 16-bit components, and the 8-bit RGB used on screen.

#include <cstdint>

struct color_unit_t {
  static constexpr uint16_t model_rgb = 1;
  static constexpr uint16_t model_cmyk = 2;
  static constexpr uint16_t model_grey = 3;
  static constexpr uint16_t model_rgb2 = 4;  // treated like model_rgb everywhere

  int32_t id;            // referred to by nodes; unique within a table
  char name[64];         // NUL-terminated
  uint32_t screen;       // COLORREF: red in the low byte, then green, then blue
  uint16_t model;        // 1 RGB, 2 CMYK, 3 grey, 4 RGB
  uint16_t flag;         // 1 for the RGB and CMYK built-ins; stored, no other use
  uint16_t component[4]; // RGB r,g,b; CMYK c,m,y,k; grey: [0] lightness (65535 white)
  float tint;            // 1.0 for the built-ins; written with one decimal
  uint32_t extra;        // 1 for the built-ins; compared by match mask 0xF000000
};

inline bool is_rgb_model(uint16_t model) {
  return model == color_unit_t::model_rgb || model == color_unit_t::model_rgb2;
}
