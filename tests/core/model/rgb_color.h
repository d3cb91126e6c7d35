#pragma once
// An RGB colour entry as a file or a paste brings it: full tint, extra word 1.
#include <cstdint>

#include "core/model/ceqn_color_table.h"

inline color_unit_t rgb_color(int32_t id, const char* name, uint16_t r, uint16_t g, uint16_t b) {
  color_unit_t c = make_color(id, name);
  c.model = color_unit_t::model_rgb;
  c.component[0] = r;
  c.component[1] = g;
  c.component[2] = b;
  c.tint = 1.0f;
  c.extra = 1;
  return c;
}
