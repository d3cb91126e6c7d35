/*
 * Draws a strike glyph over a content box. A table keyed by glyph subtype supplies the factory for
 * make_node and the sizing and placing rules for layout, so both agree on the strikes they know.
 * Layout sizes the strike from the content or the line thickness, then aligns the two by moving
 * whichever must go down or right, and reports the content's baseline as the node's.
 */
#include "elements/templates/ctempl_negate.h"

#include <algorithm>
#include <cstdlib>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "elements/celem_box.h"
#include "glyphs/cvariable_backslash.h"
#include "glyphs/cvariable_cross.h"
#include "glyphs/cvariable_horizontal_double_line.h"
#include "glyphs/cvariable_horizontal_line.h"
#include "glyphs/cvariable_slash.h"
#include "glyphs/cvariable_vertical_double_line.h"
#include "glyphs/cvariable_vertical_line.h"
#include "glyphs/glyph_value.h"

namespace {

constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // content
    {template_slot_kind::glyph, 0, template_slot_level::same},  // strike
};
constexpr ctempl_desc k_desc{56, ordinary, ordinary, template_header::bare, k_slots};

// How a strike's box is sized across and up, and how it is placed.
enum class across : uint8_t { content, thickness, double_thickness };
enum class upright : uint8_t { content, thickness, double_thickness };

// Adding a strike takes one row here; the two size rules are independent, so a line can follow the
// content in one direction and its thickness in the other.
struct strike_row {
  int32_t subtype;
  ceq* (*make)();
  across width;
  upright height;
  bool on_baseline;  // common baseline, else centred up and down as well
};

// clang-format off
constexpr strike_row k_strikes[] = {
    {21, &cvariable_slash::make_node,                  across::content,          upright::content,          true},   // slash
    {22, &cvariable_vertical_line::make_node,          across::thickness,        upright::content,          true},   // vertical line
    {23, &cvariable_horizontal_line::make_node,        across::content,          upright::thickness,        false},  // horizontal line
    {24, &cvariable_vertical_double_line::make_node,   across::double_thickness, upright::content,          true},   // double vertical line
    {25, &cvariable_horizontal_double_line::make_node, across::content,          upright::double_thickness, false},  // double horizontal line
    {36, &cvariable_backslash::make_node,              across::content,          upright::content,          true},   // backslash
    {37, &cvariable_cross::make_node,                  across::content,          upright::content,          true},   // cross
};
// clang-format on

const strike_row* find_strike(int32_t subtype) {
  for (const strike_row& row : k_strikes) {
    if (row.subtype == subtype) return &row;
  }
  return nullptr;
}

// Extent of a strike sized by thickness: th, or two of them a point apart.
int32_t by_thickness(int32_t rule, float point, int32_t th) {
  // With th = 2 and a point of 1.5 units, rule 1 gives 2 and rule 2 gives 5.5, cut to 5.
  return rule == 1 ? th : static_cast<int32_t>(point + 2.0f * static_cast<float>(th));
}

}  // namespace

const ctempl_negate ctempl_negate::instance;

ctempl_negate::ctempl_negate() : ctempl(k_desc) {}

ceq* ctempl_negate::make_node(int32_t strike_code) {
  const strike_row* row = find_strike(strike_code);
  // An unknown code falls back to the first row, the slash, so the order of the table matters.
  if (!row) row = &k_strikes[0];
  return build(56, {celem_box::make_node(0, 0), row->make()}, false);
}

void ctempl_negate::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* s = child_at(node, 1);
  if (!b || !s) return;
  const float pt = point_size(doc, node);
  const float ot = dev(doc, 46, pt);   // top overhang
  const float ob = dev(doc, 131, pt);  // bottom overhang
  const float os = dev(doc, 132, pt);  // side overhang
  float raw = dev(doc, 47, pt);        // line thickness
  // Bold thickens by a percentage: a raw width of 2 with a setting of 50 becomes 3.
  if (is_bold(doc, s)) raw *= 1.0f + number(doc, 99) / 100.0f;
  const int32_t th = at_least_one(raw);
  const float point = one_point(doc);

  // A glyph outside the table keeps its box and position; only its extent, stroke and the node's
  // finish are handled below.
  if (const strike_row* row = find_strike(s->subtype)) {
    const auto wb = static_cast<float>(b->box.width());
    const auto hb = static_cast<float>(b->box.height());
    // Overhangs can be negative, so the size is held at 1 or more: width 20 with os = 3 gives 26,
    // with os = -12 it would be -4 and becomes 1.
    int32_t right = std::max(1, round_to_int(wb + 2.0f * os));
    if (row->width != across::content)
      right = by_thickness(row->width == across::thickness ? 1 : 2, point, th);
    int32_t bottom = std::max(1, round_to_int(hb + ot + ob));
    if (row->height != upright::content)
      bottom = by_thickness(row->height == upright::thickness ? 1 : 2, point, th);
    s->box = myrect(0, 0, right, bottom);

    if (row->on_baseline) {
      // The stroke starts ot above the content's top (below it when ot < 0).
      s->baseline =
          round_to_int(static_cast<float>(b->box.top) + ot + static_cast<float>(b->baseline));
      // For content at top 0 with baseline 10, ot = 2 puts the strike's baseline at 12 and the
      // content moves down 2; ot = -3 puts it at 7 and the strike moves down 3.
      if (s->baseline > b->baseline)
        move(b, 0, s->baseline - b->baseline);
      else
        move(s, 0, b->baseline - s->baseline);
    } else {
      s->baseline = b->box.top + b->baseline;
      // The smaller box moves down by half the difference: a strike 2 high over content 20 high
      // gives dh = -18, so the strike moves 9.
      const int32_t dh = s->box.height() - b->box.height();
      move(dh > 0 ? b : s, 0, round_to_int(std::abs(dh) / 2.0));
    }
    // Sideways centring applies to both kinds of strike; a strike 26 wide over content 20 wide
    // shifts the content right by 3.
    const int32_t dw = s->box.width() - b->box.width();
    move(dw > 0 ? b : s, round_to_int(std::abs(dw) / 2.0), 0);
  }
  s->extent = myrect(0, 0, s->box.width(), s->box.height());
  set_glyph_stroke(s, th);
  // Read after the moves, since b->box.top may have changed.
  finish_plain(node, b->box.top + b->baseline);
}
