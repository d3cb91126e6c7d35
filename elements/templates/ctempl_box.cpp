/*
 * Draws a frame around a content box. The frame is stretched to the content first, then the two
 * are lined up on their baselines, and the template's box and baseline follow from the result.
 */
#include "elements/templates/ctempl_box.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "glyphs/cvariable_box.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // content
    {template_slot_kind::glyph, 0, template_slot_level::same},  // frame
};
constexpr ctempl_desc k_desc{57, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_box ctempl_box::instance;

ctempl_box::ctempl_box() : ctempl(k_desc) {}

ceq* ctempl_box::make_node(int32_t frame_style) {
  return build(57, {celem_box::make_node(0, 0), cvariable_box::make_node(frame_style)}, true);
}

void ctempl_box::layout(ceqn& doc, ceq* node) const {
  ceq* b = child_at(node, 0);
  ceq* f = child_at(node, 1);
  if (!b || !f) return;
  cvariable_box::instance.stretch_to(doc, b, f);
  // Frame and content share one baseline: the higher of the two moves down.
  if (f->baseline > b->baseline)
    move(b, 0, f->baseline - b->baseline);
  else
    move(f, 0, b->baseline - f->baseline);
  finish(node, b, b->box.top + b->baseline);
}
