#include "core/base/mychar.h"

#include "core/base/font_measure.h"

namespace {

// Code actually measured: the dash codes (special codes of the editor)
// borrow '-'.
vq::platform::font_code measured_code(vq::platform::font_code code) {
  switch (code) {
    case 464:
    case 465:
    case 301: return 45;
    default: return code;
  }
}

// Glyph whose width a dash takes ('0', 'n' or 'M'); 0 for no such dash.
uint16_t dash_width_code(vq::platform::font_code code) {
  switch (code) {
    case 301: return '0';
    case 464: return 'n';
    case 465: return 'M';
    default: return 0;
  }
}

}  // namespace

void mychar::assign(const mychar& other) {
  if (&other == this) return;
  code = other.code;
  advance = other.advance;
  bearing = other.bearing;
  ink = other.ink;
  other.copy_font_to(*this);
}

void mychar::measure(float scale_percent) {
  const vq::platform::font_handle f = make_measuring_font(*this, scale_percent);
  if (!f) return;
  const vq::platform::text_metrics tm = f->metrics();
  ascent = tm.ascent;
  descent = tm.descent;
  leading = static_cast<float>(tm.external_leading);

  const auto gm = f->glyph_metrics_for(measured_code(code));
  if (!gm) {
    advance = tm.ave_char_width;
    bearing = 0;
    ink.set(0, 0, tm.ave_char_width, tm.height);
  } else if (gm->origin_y == 0 && gm->black_box_x == 1 && gm->black_box_y == 1) {
    // Empty glyph (a space): as wide as its cell, as high as the ascent.
    advance = gm->cell_inc_x;
    bearing = 0;
    ink.set(0, 0, tm.ave_char_width, tm.ascent);
  } else {
    advance = gm->cell_inc_x;
    bearing = gm->origin_x;
    ink.set(0, gm->origin_y - static_cast<int32_t>(gm->black_box_y), static_cast<int32_t>(gm->black_box_x),
            gm->origin_y);
  }

  // Dashes keep their own height but take the width of a reference glyph.
  if (const uint16_t ref = dash_width_code(code)) {
    if (const auto rm = f->glyph_metrics_for(ref)) {
      advance = rm->cell_inc_x;
      bearing = rm->origin_x;
      ink.set(0, ink.top, static_cast<int32_t>(rm->black_box_x), ink.bottom);
    }
  }
}
