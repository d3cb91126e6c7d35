#include "elements/templates/ctempl_upper_horizontal.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_box.h"
#include "elements/templates/deco_glyphs.h"
#include "glyphs/glyph_length.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // base
    {template_slot_kind::box, 2, template_slot_level::script},  // label
    {template_slot_kind::glyph, 0, template_slot_level::same},  // brace
};
// clang-format on
constexpr ctempl_desc k_desc{3, compound, compound, template_header::opt, k_slots};

}  // namespace

const ctempl_upper_horizontal ctempl_upper_horizontal::instance;

ctempl_upper_horizontal::ctempl_upper_horizontal() : ctempl(k_desc) {}

ceq* ctempl_upper_horizontal::make_node(int32_t code) {
  ceq* glyph = make_deco_glyph(code, deco_upper_brace);
  if (!glyph) return nullptr;
  return build(3, {celem_box::make_node(0, 0), celem_box::make_node(1, 1), glyph}, true);
}

void ctempl_upper_horizontal::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* t = child_at(node, 1);
  ceq* g = child_at(node, 2);
  if (!b || !t || !g) return;
  measure_font(doc, node, 0);
  // The narrower of base and label is centred; the brace spans the base.
  const int32_t bw = b->box.width();
  const int32_t tw = t->box.width();
  if (bw > tw) {
    move(t, (bw - tw) / 2, 0);
    stretch_deco_to_base(doc, g, b, deco_upper_brace);
  } else {
    move(b, (tw - bw) / 2, 0);
    stretch_deco_to_base(doc, g, b, deco_upper_brace);
    move(g, (tw - bw) / 2, 0);
  }
  // One point between the label's ink and the brace, and between the brace
  // and the base's box.
  const auto pt1 = trunc_length(doc.to_device(1.0f));
  move(g, 0, pt1 + t->extent.bottom + t->box.top);
  move(b, 0, pt1 + g->box.bottom);
  finish(node, b, b->box.top + b->baseline);
}
