/*
 * Stretches a horizontal brace to its content's width and paints it, driven by an hbrace_desc row.
 * stretch_to fixes the width first, then chooses a single variant or a row of pieces, and takes
 * the height and baseline from the ink of the matching font record. The choice is kept in
 * cinfo_stretch, which draw reads, so sizing has to precede drawing.
 */
#include "glyphs/cvariable_hbrace.h"

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_stretch.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/element_paint.h"
#include "glyphs/glyph_fit.h"

namespace {
constexpr int32_t k_variant_count = 9;
}  // namespace

void cvariable_hbrace::stretch_to(ceqn& doc, ceq* g, ceq* content) const {
  if (!is_own(g) || !g->parent || !content) return;
  auto* st = node_info_as<cinfo_stretch>(g);
  if (!st) return;
  const hbrace_desc& d = desc_;
  const int32_t flags = doc.get_node_face_flags(g);
  // Every member measures at its whole device size: a point size cut to whole
  // points first would measure smaller than the glyph is drawn at
  // fractional sizes.
  const float size = static_cast<float>(static_cast<int32_t>(doc.get_node_font_size_device(g)));

  // The width goes in before the fit tests, which are given just the glyph; the height stays 0
  // until a symbol has been measured.
  g->box.set(0, 0, content->box.width(), 0);
  bool pieces = false;
  // A negative left id marks a member without pieces. If the pieces cannot be built either, the
  // flag stays false and a whole glyph is used.
  if (d.left >= 0 && !glyph_covers_width(doc, g, d.whole, k_variant_count)) {
    pieces = d.mid >= 0 ? can_build_width4(doc, g, d.left, d.mid, d.right, d.ext)
                        : can_build_width3(doc, g, d.left, d.ext, d.right);
  }
  // A record in the face of the symbol's own slot (no size group).
  auto fill = [&](mychar& c, int32_t symbol_id, int32_t variant) {
    const ceqn_symbol& sym = glyph_symbol(doc, symbol_id);
    c.face = doc.get_font_name(sym.font_slot);
    c.face_flags = flags;
    c.set_size(size, false);
    c.code = static_cast<uint16_t>((sym.code + variant) & 0xFF);
    // The size is already in device units, so measuring at 100 percent avoids applying the zoom
    // twice.
    c.measure(100.0f);
  };
  mychar& rec = g->font;
  if (pieces) {
    st->whole_glyph = 0;
    st->variant = 0;
    // An under brace takes its height from the whole glyph at variant 0 even when built from
    // pieces; the others measure their left piece.
    fill(rec, d.under ? d.whole : d.left, 0);
  } else {
    st->whole_glyph = 1;
    st->variant = select_width_variant(doc, g, d.whole, k_variant_count);
    fill(rec, d.whole, st->variant);
  }
  if (pieces && !d.under && d.mid >= 0) {
    // From the left piece's lower ink edge up to the middle piece's top.
    mychar mid;
    fill(mid, d.mid, 0);
    // With ink_up 9 for the middle and ink_low -3 for the left piece, the height is 12 and the
    // baseline 9.
    g->box.bottom = ink_up(mid) - ink_low(rec);
    g->baseline = ink_up(mid);
  } else {
    g->box.bottom = rec.ink.height();
    // An under brace has its baseline at the ink's rise above it, the others at the bottom of the
    // box.
    g->baseline = d.under ? ink_up(rec) : g->box.bottom;
  }
  g->extent = g->box;
}

void cvariable_hbrace::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                            ceq* node) const {
  if (!node) return;
  const auto* st = node_info_as<cinfo_stretch>(node);
  if (!st) return;
  element_text_color keep(dc, doc, node->color);
  const hbrace_desc& d = desc_;
  // The test on the left id keeps a member without pieces from passing negative symbol ids to the
  // piece drawing.
  if (st->whole_glyph || d.left < 0) {
    const ceqn_symbol& whole = glyph_symbol(doc, d.whole);
    myfont f;
    f.face = doc.get_font_name(whole.font_slot);
    f.face_flags = doc.get_node_face_flags(node) & myfont::face_bold;
    f.set_size(doc.get_node_font_size_device(node), false);
    // The variant wraps within the low byte: 0x12FF with variant 1 gives 0x1200.
    const auto code = static_cast<uint16_t>((whole.code & 0xFF00) | ((whole.code + st->variant) & 0xFF));
    ceqn_draw::draw_char_in_rect(dc, f, node->box, code);
  } else if (d.mid >= 0) {
    ceqn_draw::draw_horizontal_pieces4(dc, doc, node, d.left, d.mid, d.right, d.ext);
  } else {
    ceqn_draw::draw_horizontal_pieces(dc, doc, node, d.left, d.ext, d.right);
  }
}
