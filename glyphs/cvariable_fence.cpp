/*
 * Grows a fence glyph to its content's height and paints the result, with the differences between
 * members held in a fence_desc row. stretch_to measures the font symbols, decides between one
 * stretched variant and a column of pieces, and records that choice in cinfo_stretch along with
 * the box and baseline. draw then follows the recorded choice without deciding again, so it
 * depends on an earlier stretch_to. Corner members go through the same sizing but are painted as
 * pen strokes, using the thickness left in the node's value.
 */
#include "glyphs/cvariable_fence.h"

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_stretch.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/element_paint.h"
#include "glyphs/fence_sizing.h"
#include "glyphs/glyph_fit.h"

namespace {

constexpr int32_t k_variant_count = 9;  // variants 0..9 of every whole-glyph symbol
constexpr uint16_t k_minus_code = 45;   // the math text faces' minus sign
constexpr int32_t k_minus_slot = 3;

// A record (face, flags, point size, code) measured at the zoom percent.
void fill_and_measure(mychar& c, const mystring& face, int32_t flags, float size_pt, uint16_t code,
                      int32_t zoom) {
  c.face = face;
  c.face_flags = flags;
  c.set_size(size_pt, false);
  c.code = code;
  // Measuring comes last because it depends on the face, flags, size and code set above.
  c.measure(static_cast<float>(zoom));
}

// Code of variant v of a whole-glyph symbol: the low byte advances, wrapping.
uint16_t variant_code(uint16_t code, int32_t v) {
  // The high byte is kept: code 0x12FE with variant 3 becomes 0x1201, not 0x1301.
  return static_cast<uint16_t>((code & 0xFF00) | ((code + v) & 0xFF));
}

}  // namespace

void cvariable_fence::stretch_to(ceqn& doc, ceq* g, ceq* content) const {
  if (!g || !g->parent || !content) return;
  auto* st = node_info_as<cinfo_stretch>(g);
  if (!st) return;
  const fence_desc& d = desc_;
  const fence_sizing f = fence_sizing::of(doc, g, content);
  const int32_t group = glyph_size_group(g->parent->get_size_level());
  const int32_t flags = doc.get_node_face_flags(g);
  float size = doc.get_node_font_size(g);
  if (d.round_size) size = static_cast<float>(round_to_int(size));

  const ceqn_symbol& whole = glyph_symbol(doc, d.whole);
  // A reference, so filling it updates the glyph's own font record, whereas the piece lambda below
  // measures into a temporary.
  mychar& rec = g->font;
  fill_and_measure(rec, doc.get_font_name(whole.font_slot + (d.group_whole ? group : 0)), flags, size,
                   whole.code, doc.zoom);
  // A piece measured like the record.
  auto piece = [&](int32_t id) {
    const ceqn_symbol& sym = glyph_symbol(doc, id);
    mychar c;
    fill_and_measure(c, doc.get_font_name(sym.font_slot + (d.group_pieces ? group : 0)), flags, size,
                     sym.code, doc.zoom);
    return c;
  };

  g->box.left = 0;
  g->box.top = 0;
  if (d.strokes) g->value = fence_line_thickness(doc, f.size_pt, (flags & myfont::face_bold) != 0);
  // The fit tests below are given the glyph and no separate height, so the box must have its
  // height first. In an unknown mode the bottom keeps its former value.
  if (f.known_mode()) g->box.bottom = f.height(content, false);

  const bool pieces_fit = d.mid >= 0 ? can_build_height4(doc, g, d.top, d.mid, d.bottom, d.ext)
                                     : can_build_height3(doc, g, d.top, d.ext, d.bottom);
  int32_t width = 0;
  // The whole glyph is also the fallback when the pieces do not fit, even if it does not cover the
  // height; drawing then stretches it into the box.
  if (glyph_covers_height(doc, g, d.whole, k_variant_count) || !pieces_fit) {
    st->whole_glyph = 1;
    st->variant = select_height_variant(doc, g, d.whole, k_variant_count);
    // Measuring the record again gives the width of the chosen variant; without this flag the
    // width stays that of variant 0.
    if (d.grow_record) {
      rec.code = static_cast<uint16_t>(whole.code + st->variant);
      rec.measure(static_cast<float>(doc.zoom));
    }
    width = rec.ink.width();
  } else {
    st->whole_glyph = 0;
    st->variant = 0;
    switch (d.piece_width) {
      case fence_width::top_piece:
        width = piece(d.top).ink.width();
        break;
      case fence_width::bottom_piece:
        width = piece(d.bottom).ink.width();
        break;
      case fence_width::left_brace: {
        const mychar top = piece(d.top);
        // The middle piece's point reaches further left than the top piece, so the width runs from
        // the middle's left ink edge to the top's right one: ink 8, bearing 5 and middle bearing 1
        // give 12.
        width = top.ink.width() + top.bearing - piece(d.mid).bearing;
        break;
      }
      case fence_width::right_brace:
        // Top and middle share the extender's column, which is therefore counted once: 8 - 2 + 8 =
        // 14.
        width = piece(d.top).ink.width() - piece(d.ext).ink.width() + piece(d.mid).ink.width();
        break;
      case fence_width::record:
        width = rec.ink.width();
        break;
    }
    // The braces keep their top piece in the record.
    if (d.mid >= 0) rec.assign(piece(d.top));
  }
  g->box.right = width;
  g->extent = g->box;

  // Without a known mode the glyph has its width and extent, but no baseline is set here.
  if (!f.known_mode()) return;
  int32_t lo = 0;
  int32_t up = 0;
  if (f.mode == 4) {
    mychar minus;
    // Mode 4 also needs the ink limits of a minus sign, measured at the same size and flags as the
    // fence; the other modes pass zeros.
    fill_and_measure(minus, doc.get_font_name(k_minus_slot + group), flags, size, k_minus_code, doc.zoom);
    lo = ink_low(minus);
    up = ink_up(minus);
  }
  // This needs the finished box height, so it comes last.
  f.set_baselines(g, content, g->box.height(), {d.lparen_mode3, d.paren_mode5}, lo, up);
}

void cvariable_fence::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                           ceq* node) const {
  if (!node) return;
  if (desc_.strokes)
    draw_strokes(dc, doc, node);
  else
    draw_font_glyph(dc, doc, node);
}

void cvariable_fence::draw_font_glyph(vq::platform::dc& dc, ceqn_editor& doc, ceq* node) const {
  const auto* st = node_info_as<cinfo_stretch>(node);
  if (!st) return;
  element_text_color keep(dc, doc, node->color);
  if (st->whole_glyph) {
    const ceqn_symbol& whole = glyph_symbol(doc, desc_.whole);
    // The size group is taken from the glyph's own level here, while stretch_to takes it from the
    // parent's.
    const int32_t group = desc_.group_draw ? glyph_size_group(node->get_size_level()) : 0;
    myfont f;
    f.face = doc.get_font_name(whole.font_slot + group);
    // Of the face flags, bold alone is carried into the drawn font.
    f.face_flags = doc.get_node_face_flags(node) & myfont::face_bold;
    f.set_size(doc.get_node_font_size_device(node), false);
    ceqn_draw::draw_char_in_rect(dc, f, node->box, variant_code(whole.code, st->variant));
  } else if (desc_.mid >= 0) {
    ceqn_draw::draw_vertical_pieces4(dc, doc, node, desc_.top, desc_.mid, desc_.bottom, desc_.ext);
  } else {
    ceqn_draw::draw_vertical_pieces(dc, doc, node, desc_.top, desc_.ext, desc_.bottom);
  }
}

void cvariable_fence::draw_strokes(vq::platform::dc& dc, ceqn_editor& doc, ceq* node) const {
  // A value of 1 or less (negative included) draws one unit wide.
  const int32_t w = node->value > 1 ? node->value : 1;
  // Insetting the centre line by half the pen keeps the stroke within the box: a pen 4 wide
  // centred at 2 covers 0 to 4.
  const int32_t h = w / 2;
  const vq_colorref color = element_color(doc, node->color, dc.text_color());
  vq::platform::selected_brush brush(dc, vq::platform::solid_brush(color));
  vq::platform::selected_pen pen(dc, vq::platform::solid_pen(color, w));
  const vq_colorref previous = dc.set_text_color(color);
  const int32_t l = node->box.left;
  const int32_t t = node->box.top;
  const int32_t r = node->box.right;
  const int32_t b = node->box.bottom;
  const int32_t s = r - l;  // both arms as long as the box is wide
  // The strokes value is a bit set, so one member can draw several corners. For a box 10 wide at
  // 0, 0 and a pen of 2 this corner runs (9, 1), (1, 1), (1, 9).
  if (desc_.strokes & 1) stroke(dc, {{r - h, t + h}, {l + h, t + h}, {l + h, t + s - h}});
  if (desc_.strokes & 2) stroke(dc, {{l + h, t + h}, {r - h, t + h}, {r - h, t + s - h}});
  // The lower corners measure their arm up from the bottom: with b 40 and the same width and pen
  // the points are (1, 31), (1, 39), (9, 39).
  if (desc_.strokes & 4) stroke(dc, {{l + h, b - s + h}, {l + h, b - h}, {r - h, b - h}});
  if (desc_.strokes & 8) stroke(dc, {{l + h, b - h}, {r - h, b - h}, {r - h, b - s + h}});
  // Puts the caller's text colour back, since the device context outlives this call.
  dc.set_text_color(previous);
}
