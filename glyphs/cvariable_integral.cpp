/*
 * Sizes a row of integral signs to its integrand, draws it, and reads and writes its native text.
 * stretch_to has to run before drawing: it chooses between one whole glyph per sign and a column
 * of pieces, then leaves the choice in the cinfo_stretch record and the metrics in the node's
 * font. draw_signs and ring_rect take the step between signs from that stored advance. The number
 * of signs lives in the node's value and goes through count_of wherever a row is laid out.
 */
#include "glyphs/cvariable_integral.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_stretch.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/element_paint.h"
#include "glyphs/glyph_fit.h"

const cvariable_integral cvariable_integral::instance(1);

namespace {

constexpr int32_t k_top = 231;     // "\integraltp"
constexpr int32_t k_ext = 230;     // "\integralex"
constexpr int32_t k_bottom = 229;  // "\integralbt"
constexpr int32_t k_variant_count = 9;
// Half the least height of a sign in sizes: TeX's displayed integral stands
// 2.22 times the size (twice the size was a size variant too short).
constexpr float k_least_half = 10.0f / 9.0f;

int32_t t_(float x) { return static_cast<int32_t>(x); }

// A decimal integer as "%d" reads it: leading blanks, a sign, digits; 0 for
// anything else, and kept within int32.
int32_t scan_int(std::string_view text) {
  // strtoll needs a terminating zero, which a string_view does not promise.
  const std::string terminated(text);
  const char* p = terminated.c_str();
  char* end = nullptr;
  // strtoll saturates on overflow and the clamp then narrows the result, so 99999999999 gives
  // 2147483647.
  const long long v = std::strtoll(p, &end, 10);
  if (end == p) return 0;
  return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void fill_and_measure(mychar& c, const mystring& face, int32_t flags, float size_pt, uint16_t code,
                      int32_t zoom) {
  c.face = face;
  c.face_flags = flags;
  c.set_size(size_pt, false);
  c.code = code;
  // measure is passed only the zoom, so face, flags, size and code have to be set before it.
  c.measure(static_cast<float>(zoom));
}

}  // namespace

ceq* cvariable_integral::make_node(int32_t count) { return make_glyph(1, count, true); }

// Bounds the value without changing the node: 0 gives 1, 3 stays 3, 9 gives 4. A null node counts
// as one sign.
int32_t cvariable_integral::count_of(const ceq* node) {
  return node ? std::clamp(node->value, 1, max_count) : 1;
}

// make is virtual, so a derived kind can read into a node of its own subtype. The text "7" gives 4
// signs and "abc" gives 1.
ceq* cvariable_integral::read_native(ceqn_import_mgr& /*reader*/, const ceqn_args& args,
                                     int32_t level) const {
  if (args.size() < 2) throw_vq_error(vq_err_malformed_text);
  ceq* node = make();
  if (!node) throw_vq_error(vq_err_out_of_memory);
  // A count of 0 or less, or a huge one, would give a negative box or an
  // endless row of signs.
  node->value = std::clamp(scan_int(args[1]), 1, max_count);
  node->level = level;
  return node;
}

// Writes the stored value without clamping it and returns the next sibling, from which the caller
// can go on.
ceq* cvariable_integral::write_native(ceqn& /*doc*/, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  const int64_t count = node->value;
  write_piece(out, node, &count);
  return node->next;
}

void cvariable_integral::stretch_to(ceqn& doc, ceq* g, ceq* content) const {
  if (!g || !g->parent || !content) return;
  auto* st = node_info_as<cinfo_stretch>(g);
  if (!st) return;
  const float sz = glyph_level_points(doc, g->parent->get_size_level());
  const float sd = doc.to_device(sz);
  const float p = doc.get_spacing(baseline_displacement).value;
  const float axis = sd * (1.0f - p / 100.0f) - sd / 2.0f;
  const int32_t flags = doc.get_node_face_flags(g);
  const float fs = doc.get_node_font_size(g);

  // Twice the larger half of the content about its centre, at least TeX's
  // displayed integral.
  g->box.left = 0;
  g->box.top = 0;
  const int32_t cy = doc.get_node_center_y(content);
  const float h =
      std::max({static_cast<float>(cy), sd * k_least_half, static_cast<float>(content->extent.bottom - cy)});
  const int32_t k = content->extent.height() / 2;
  const int32_t off = std::abs(cy - k);
  // Subtracting off takes back what an off-centre integrand added to h. With an extent of 0 to
  // 100, centre 60 and sd 45, h is max(60, 50, 40) = 60, off is 10 and the bottom is 99.
  g->box.bottom = t_((h - static_cast<float>(off)) * 2.0f - 1.0f);

  mychar& rec = g->font;
  int32_t w = 0;
  // These helpers get the node and no separate height, so box.bottom is set first. Pieces are used
  // only when no whole variant covers the height and the column can be built; otherwise a whole
  // glyph serves, even if it falls short.
  if (!glyph_covers_height(doc, g, k_xint_symbol, k_variant_count) &&
      can_build_height3(doc, g, k_top, k_ext, k_bottom)) {
    st->whole_glyph = 0;
    st->variant = 0;
    const ceqn_symbol& top = glyph_symbol(doc, k_top);
    const ceqn_symbol& bottom = glyph_symbol(doc, k_bottom);
    fill_and_measure(rec, doc.get_font_name(top.font_slot), flags, fs, top.code, doc.zoom);
    mychar bot;
    fill_and_measure(bot, doc.get_font_name(bottom.font_slot), flags, fs, bottom.code & 0xFF, doc.zoom);
    // The top piece stays in the node's font and supplies the advance, while the bottom piece is
    // measured only for its bearing. Bearings 5 and 1 with a right ink edge of 12 give a width of
    // 16.
    w = rec.bearing - bot.bearing + rec.ink.right;
  } else {
    st->whole_glyph = 1;
    st->variant = select_height_variant(doc, g, k_xint_symbol, k_variant_count);
    const ceqn_symbol& whole = glyph_symbol(doc, k_xint_symbol);
    fill_and_measure(rec, doc.get_font_name(whole.font_slot), flags, fs,
                     static_cast<uint16_t>((whole.code + st->variant) & 0xFF), doc.zoom);
    w = rec.ink.width();
  }
  // Only the last sign needs its full width, the others one advance: w 20, advance 15 and 3 signs
  // give 50.
  g->box.right = w + (count_of(g) - 1) * rec.advance;
  g->extent = g->box;
  g->baseline = t_(static_cast<float>((g->box.top + g->box.bottom) / 2) + axis);
  if (content->kind == ceq_kind_multibox)
    content->baseline = t_(static_cast<float>(content->box.top + content->box.bottom) * 0.5f + axis);
}

void cvariable_integral::draw_signs(vq::platform::dc& dc, ceqn_editor& doc, ceq* node) {
  const auto* st = node_info_as<cinfo_stretch>(node);
  if (!st) return;
  const int32_t count = count_of(node);
  const int32_t advance = node->font.advance;
  if (st->whole_glyph) {
    const ceqn_symbol& whole = glyph_symbol(doc, k_xint_symbol);
    myfont f;
    f.face = doc.get_font_name(whole.font_slot);
    f.face_flags = doc.get_node_face_flags(node) & myfont::face_bold;
    f.set_size(static_cast<float>(t_(doc.get_node_font_size_device(node))), false);
    // The variant is added within the low byte and never carries into the high one: 0x12FE with
    // variant 3 gives 0x1201.
    const auto code = static_cast<uint16_t>((whole.code & 0xFF00) | ((whole.code + st->variant) & 0xFF));
    myrect r = node->box;
    // The node's box spans the whole row, so each sign gets a rectangle of its own ink width.
    r.right = r.left + node->font.ink.width();
    for (int32_t i = 0; i < count; ++i) {
      ceqn_draw::draw_char_in_rect(dc, f, r, code);
      r.offset(advance, 0);
    }
    return;
  }
  // Each sign in a box one advance wide; the node's box is restored after.
  const myrect saved = node->box;
  node->box.right = node->box.left + advance;
  for (int32_t i = 0; i < count; ++i) {
    ceqn_draw::draw_vertical_pieces(dc, doc, node, k_top, k_ext, k_bottom);
    node->box.left += advance;
    node->box.right = node->box.left + advance;
  }
  // Leaving before this line would keep the box shifted to the right of the row.
  node->box = saved;
}

// A box of 0 to 50 by 0 to 100 with 2 signs, advance 15 and integral advance 30 gives w 45, left
// 25 - 22 = 3 and top 50 - 15 = 35, so the ring is (3, 35, 48, 65).
myrect cvariable_integral::ring_rect(const ceqn& doc, const ceq* node) {
  const int32_t e = doc.get_integral_advance(node);
  const int32_t w = (count_of(node) - 1) * node->font.advance + e;
  const int32_t left = (node->box.left + node->box.right) / 2 - w / 2;
  const int32_t top = (node->box.top + node->box.bottom) / 2 - e / 2;
  return myrect(left, top, left + w, top + e);
}

void cvariable_integral::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                              ceq* node) const {
  if (!node) return;
  // draw_signs is passed no colour, so this object has to stay alive until the signs are drawn.
  element_text_color keep(dc, doc, node->color);
  draw_signs(dc, doc, node);
}
