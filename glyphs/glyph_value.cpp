/*
 * Keeps the count of signs in an integral glyph's value from being overwritten when a stroke
 * thickness is stored.
 */
#include "glyphs/glyph_value.h"

#include "core/model/ceq.h"

bool is_integral_glyph(const ceq* glyph) {
  if (!glyph || glyph->kind != ceq_kind_variable) return false;
  switch (glyph->subtype) {
    case 1:
    case 2:
    case 43:
    case 44:
      return true;
    default:
      return false;
  }
}

void set_glyph_stroke(ceq* glyph, int32_t thickness) {
  if (glyph && !is_integral_glyph(glyph)) glyph->value = thickness;
}
