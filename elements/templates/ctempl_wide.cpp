#include "elements/templates/ctempl_wide.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_box.h"
#include "elements/celem_widesymbol.h"
#include "elements/templates/over_under_layout.h"
#include "glyphs/glyph_length.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},         // base
    {template_slot_kind::widesymbol, 0, template_slot_level::same},  // symbol
};
// clang-format on
constexpr ctempl_desc k_desc{53, ordinary, ordinary, template_header::bare, k_slots};

}  // namespace

const ctempl_wide ctempl_wide::instance;

ctempl_wide::ctempl_wide() : ctempl(k_desc) {}

ceq* ctempl_wide::make_node(int32_t symbol_id) {
  return build(53, {celem_box::make_node(0, 0), celem_widesymbol::make_node(symbol_id)}, false);
}

void ctempl_wide::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* y = child_at(node, 1);
  if (!b || !y) return;
  const deco_measures m(doc, node);
  const float h = m.s(overbar_height);
  const float gap = std::max(0.0f, m.s(overbar_min_gap_above));
  // The layout driver leaves wide symbols to their template.
  celem_widesymbol::instance.layout(doc, y);
  const int32_t yw = y->box.width();
  const int32_t bw = b->box.width();
  if (yw > bw)
    move(b, (yw - bw) / 2, 0);
  else
    move(y, (bw - yw) / 2, 0);
  // The base's ink at least the minimum gap below the symbol's, its baseline
  // at least `overbar_height` below the symbol's baseline.
  const float v = std::max(static_cast<float>(y->extent.bottom) + gap - static_cast<float>(b->extent.top),
                           static_cast<float>(y->baseline) + h - static_cast<float>(b->baseline));
  move(b, 0, trunc_length(v));
  finish_plain(node, b->box.top + b->baseline);
}
