#include "glyphs/cvariable_long_division.h"
#include "core/services/metafile_state.h"
#include "glyphs/glyph_length.h"

#include <algorithm>

#include "core/base/mychar.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/element_paint.h"
#include "glyphs/line_glyph_paint.h"

namespace {
constexpr int32_t k_rparen_symbol = 410;  // "\rparen"
}  // namespace

int32_t cvariable_long_division::bar_thickness_at(const ceqn& doc, const ceq* glyph, float size_pt) {
  float th = static_cast<float>(
      trunc_length(doc.unit_to_device(doc.get_spacing(fraction_bar_thickness), size_pt)));
  if (doc.get_node_face_flags(glyph) & myfont::face_bold)
    th *= doc.get_spacing(bold_line_adjust).value / 100.0f + 1.0f;
  const int32_t t = round_to_int(th);
  return t < 2 ? 1 : t;
}

// The bar fills its thickness at the top (bottom) of the box; the bracket is
// the "\rparen" glyph stretched into the box's left part, reaching just into
// the bar: from 1 unit (zoom / 1000 units from zoom 2000 up) above the bar's
// lower edge, or, right to left, down to max(zoom / 800, 2) units below the
// bar's upper edge.
void cvariable_long_division::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                                   ceq* node) const {
  if (!node) return;
  const int32_t t = glyph_stroke(node);
  const bool metafile = is_drawing_metafile(dc);
  line_glyph_paint paint(dc, doc, node, metafile ? t : 0);
  const vq_colorref previous = dc.set_text_color(paint.color());
  const int32_t l = node->box.left, top = node->box.top, r = node->box.right,
                bot = node->box.bottom;
  if (metafile) {
    const int32_t y = bar_at_bottom_ ? bot - t / 2 : top + t / 2;
    paint.line(l, y, r, y);
  } else if (bar_at_bottom_) {
    paint.fill_bar(l, bot - t, r, bot);
  } else {
    paint.fill_bar(l, top, r, top + t);
  }

  myfont font;
  const myrect rect = bracket_rect(doc, node, font);
  ceqn_draw::draw_char_in_rect(dc, font, rect, ceqn_table::get_symbol(k_rparen_symbol).code);
  dc.set_text_color(previous);
}

myrect cvariable_long_division::bracket_rect(const ceqn& doc, const ceq* node, myfont& font) const {
  const ceqn_symbol& sym = ceqn_table::get_symbol(k_rparen_symbol);
  mychar bracket;
  bracket.face = doc.get_font_name(sym.font_slot);
  bracket.face_flags = node->font.face_flags;
  bracket.set_size(doc.get_node_font_size(node), false);
  bracket.code = sym.code;
  bracket.measure(static_cast<float>(doc.zoom));
  const int32_t t = glyph_stroke(node);
  const uint32_t zoom = static_cast<uint32_t>(doc.zoom);
  myrect rect = node->box;
  rect.right = node->box.left + bracket.ink.width() - 1;
  if (bar_at_bottom_)
    rect.bottom = node->box.bottom - t + trunc_length(std::max<uint32_t>(zoom / 800, 2));
  else
    rect.top = node->box.top + t - trunc_length(std::max<uint32_t>(zoom / 1000, 1));
  font.face = bracket.face;
  font.face_flags = bracket.face_flags;
  font.set_size(doc.get_node_font_size_device(node), false);
  return rect;
}
