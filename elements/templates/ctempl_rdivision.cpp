/*
 * Builds and lays out a dividend with a right-to-left long division bracket. The bracket is
 * stretched against the dividend's last line rather than its whole height, and the node's baseline
 * comes from that same line.
 */
#include "elements/templates/ctempl_rdivision.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "elements/celem_box.h"
#include "elements/templates/division_layout.h"
#include "glyphs/cvariable_rdivision.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // dividend
    {template_slot_kind::glyph, 0, template_slot_level::same},  // bracket
};
constexpr ctempl_desc k_desc{54, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_rdivision ctempl_rdivision::instance;

ctempl_rdivision::ctempl_rdivision() : ctempl(k_desc) {}

ceq* ctempl_rdivision::make_node() {
  return build(54, {celem_box::make_node(0, 0), cvariable_rdivision::make_node()}, true);
}

void ctempl_rdivision::layout(ceqn& doc, ceq* node) const {
  using namespace division_layout;
  ceq* b = child_at(node, 0);
  ceq* v = child_at(node, 1);
  if (!b || !v) return;
  // The bracket's own bold flag, not the dividend's, goes into the lead calculation.
  const int32_t lead = set_lead(doc, node, false, doc.get_node_face_flags(v) & myfont::face_bold);
  // The bracket closes under the dividend's last line (the glyph computes
  // its own rule thickness).
  const ceq* x = last_line(b);
  cvariable_rdivision::instance.stretch_to(doc, v, b, x->box.top, x->box.bottom, lead);
  // The stretched bracket may start left of the dividend. At -6, both children move 6 to the
  // right, so the bracket starts at 0 and still fits the dividend.
  if (v->box.left < 0) {
    const int32_t dx = -v->box.left;
    move(b, dx, 0);
    move(v, dx, 0);
  }
  finish(node, b, last_line_baseline(b));
}
