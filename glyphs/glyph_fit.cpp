/*
 * Decides how a stretchy glyph fills its node's box, using the document's fonts and spacings.
 * measure_glyph_symbol supplies the sizes wherever a decision depends on the font: whether one
 * glyph covers the box, whether the end and middle pieces leave room for extenders, and which size
 * variant comes nearest. The height and width forms of coverage and variant choice share one
 * helper each, told apart by a flag. No results are kept here between calls.
 */
#include "glyphs/glyph_fit.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cunit.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"

int32_t glyph_size_group(int32_t level) {
  if (level == 1) return 16;
  if (level == 2 || level == 10) return 32;
  return 0;
}

float glyph_level_points(const ceqn& doc, int32_t level) {
  return cunit::to_points(doc.get_size(level), doc.get_full_size());
}

const ceqn_symbol& glyph_symbol(const ceqn& doc, int32_t symbol_id) {
  return doc.get_variant_symbol(symbol_id);
}

int32_t fence_line_thickness(const ceqn& doc, float size_pt, bool bold) {
  float t = doc.unit_to_device(doc.get_spacing(bar_thickness), size_pt);
  if (bold) t *= 1.0f + doc.get_spacing(bold_line_adjust).value / 100.0f;
  const int32_t r = round_to_int(t);
  return r <= 1 ? 1 : r;
}

// The node is read without a check, so callers test for null first. At level 1 a symbol in font
// slot 5 takes its face from entry 21.
mychar measure_glyph_symbol(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t offset,
                            bool whole_units) {
  const ceqn_symbol& sym = glyph_symbol(doc, symbol_id);
  mychar c;
  c.face = doc.get_font_name(sym.font_slot + glyph_size_group(node->get_size_level()));
  c.face_flags = doc.get_node_face_flags(node) & myfont::face_bold;
  float size = doc.get_node_font_size_device(node);
  // A size of 23.9 becomes 23 here. The piece tests ask for this, while coverage and variant
  // choice keep the fraction.
  if (whole_units) size = static_cast<float>(static_cast<int32_t>(size));
  c.set_size(size, false);
  c.code = static_cast<uint16_t>(sym.code + offset);
  c.measure(100.0f);
  return c;
}

namespace {

// Shared rule of the two coverage tests: `along` is the box's height or
// width, `min_pt` the level size (or 1.5 times it), `limit` the spacing.
bool glyph_covers(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t offset, bool width) {
  if (!node) return false;
  const float size_pt = glyph_level_points(doc, node->get_size_level());
  const int32_t along = width ? node->box.width() : node->box.height();
  const float least = doc.to_device(width ? size_pt * 1.5f : size_pt);
  if (least > static_cast<float>(along)) return true;
  int32_t limit_index = stretch_limit_vertical;
  if (width)
    limit_index = stretch_limit_horizontal;
  else if (symbol_id == k_xint_symbol)
    limit_index = stretch_limit_integral;
  const int32_t limit = round_to_int(doc.unit_to_device(doc.get_spacing(limit_index), size_pt));
  // The comparison is strict: with a limit of 40, a box of 39 is covered and one of 40 is not. A
  // spacing that rounds to 0 also falls through to measuring the font.
  if (limit != 0) return limit > along;
  const mychar largest = measure_glyph_symbol(doc, node, symbol_id, offset, false);
  return (width ? largest.ink.width() : largest.ink.height()) > along;
}

int32_t select_variant(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t count, bool width) {
  if (!node || count <= 0) return 0;
  // The loop below runs to count inclusive, so 9 is the last value that stays inside sizes.
  if (count > 9) count = 9;  // ten variants exist
  int32_t sizes[10] = {};
  for (int32_t i = 0; i <= count; ++i) {
    const mychar c = measure_glyph_symbol(doc, node, symbol_id, i, false);
    sizes[i] = width ? c.ink.width() : c.ink.height();
  }
  const int32_t along = width ? node->box.width() : node->box.height();
  for (int32_t i = 0; i < count; ++i) {
    // The cuts lie midway between neighbours: sizes 10, 20 and 40 put them at 15 and 30, so boxes
    // of 14, 15 and 30 give variants 0, 1 and 2. The scan stops at the first cut above the box,
    // which relies on the sizes growing with the index.
    if (along < (sizes[i] + sizes[i + 1]) / 2) return i;
  }
  return count;
}

}  // namespace

bool glyph_covers_height(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t offset) {
  return glyph_covers(doc, node, symbol_id, offset, false);
}

bool glyph_covers_width(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t offset) {
  return glyph_covers(doc, node, symbol_id, offset, true);
}

bool can_build_height3(const ceqn& doc, const ceq* node, int32_t top, int32_t ext, int32_t bottom) {
  if (!node) return false;
  const mychar t = measure_glyph_symbol(doc, node, top, 0, true);
  const mychar e = measure_glyph_symbol(doc, node, ext, 0, true);
  const mychar b = measure_glyph_symbol(doc, node, bottom, 0, true);
  // A box of 100, a bottom piece with low edge -10 and ascent 30, and a top piece reaching up 20
  // leave 100 - 40 - 20 = 40; an extender of exactly 40 still fits.
  const int32_t room = node->box.height() + (ink_low(b) - b.ascent) - ink_up(t);
  return e.ink.height() <= room;
}

bool can_build_height4(const ceqn& doc, const ceq* node, int32_t top, int32_t mid, int32_t bottom,
                       int32_t ext) {
  if (!node) return false;
  const mychar t = measure_glyph_symbol(doc, node, top, 0, true);
  const mychar m = measure_glyph_symbol(doc, node, mid, 0, true);
  const mychar b = measure_glyph_symbol(doc, node, bottom, 0, true);
  const mychar e = measure_glyph_symbol(doc, node, ext, 0, true);
  const int32_t room = node->box.height() + (ink_low(b) - b.ascent) - m.ascent - ink_up(t);
  // The middle piece splits the room in two and each half must take an extender; a room of 21
  // gives halves of 10.
  return e.ink.height() <= room / 2;
}

bool can_build_width3(const ceqn& doc, const ceq* node, int32_t left, int32_t ext, int32_t right) {
  if (!node) return false;
  const mychar l = measure_glyph_symbol(doc, node, left, 0, true);
  const mychar e = measure_glyph_symbol(doc, node, ext, 0, true);
  const mychar r = measure_glyph_symbol(doc, node, right, 0, true);
  // The left piece takes its advance less its bearing, the right one its bearing plus its ink
  // width: 200 - (40 - 2) - (3 + 35) leaves 124.
  const int32_t room = node->box.width() + l.bearing - l.advance - r.bearing - r.ink.width();
  return e.ink.width() <= room;
}

bool can_build_width4(const ceqn& doc, const ceq* node, int32_t left, int32_t mid, int32_t right,
                      int32_t ext) {
  if (!node) return false;
  const mychar l = measure_glyph_symbol(doc, node, left, 0, true);
  const mychar m = measure_glyph_symbol(doc, node, mid, 0, true);
  const mychar r = measure_glyph_symbol(doc, node, right, 0, true);
  const mychar e = measure_glyph_symbol(doc, node, ext, 0, true);
  const int32_t room =
      node->box.width() + l.bearing - r.bearing - m.advance - l.advance - r.ink.width();
  return e.ink.width() <= room / 2;
}

int32_t select_height_variant(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t count) {
  return select_variant(doc, node, symbol_id, count, false);
}

int32_t select_width_variant(const ceqn& doc, const ceq* node, int32_t symbol_id, int32_t count) {
  return select_variant(doc, node, symbol_id, count, true);
}
