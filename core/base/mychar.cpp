#include "core/base/mychar.h"

#include <cstring>

#include "core/base/font_measure.h"

namespace {

bool face_is_vq(const myfont& f) {
  const char* face = f.face.c_str();
  return face[0] == 'V' && face[1] == 'Q';
}

// Code actually measured: minus-like codes borrow '-'; in other faces the
// dash codes 208/209 are the Windows-1252 en and em dashes (150, 151).
uint16_t measured_code(uint16_t code, bool vq_face) {
  switch (code) {
    case 464:
    case 465:
    case 301: return 45;
    case 208: return vq_face ? 45 : 150;
    case 209: return vq_face ? 45 : 151;
    default: return code;
  }
}

// Glyph whose width a dash takes ('0', 'n' or 'M'); 0 for no such dash.
uint16_t dash_width_code(uint16_t code, bool vq_face) {
  switch (code) {
    case 301: return '0';
    case 464: return 'n';
    case 465: return 'M';
    case 208: return vq_face ? 'n' : 0;
    case 209: return vq_face ? 'M' : 0;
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
  const bool vq_face = face_is_vq(*this);
  const vq::platform::text_metrics tm = f->metrics();
  ascent = tm.ascent;
  descent = tm.descent;
  leading = static_cast<float>(tm.external_leading);

  const auto gm = f->glyph_metrics_for(measured_code(code, vq_face));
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
  if (const uint16_t ref = dash_width_code(code, vq_face)) {
    if (const auto rm = f->glyph_metrics_for(ref)) {
      advance = rm->cell_inc_x;
      bearing = rm->origin_x;
      ink.set(0, ink.top, static_cast<int32_t>(rm->black_box_x), ink.bottom);
    }
  }
}
