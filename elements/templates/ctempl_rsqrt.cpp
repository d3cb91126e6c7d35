/*
 * Builds and lays out the mirrored square root from a radicand box and a sign. The sign is
 * stretched to the radicand first, then the shared radical code finishes the template from both
 * children.
 */
#include "elements/templates/ctempl_rsqrt.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/radical_layout.h"
#include "glyphs/cvariable_rsqrt.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // radicand
    {template_slot_kind::glyph, 0, template_slot_level::same},  // sign
};
constexpr ctempl_desc k_desc{61, compound, compound, template_header::code, k_slots};
}  // namespace

const ctempl_rsqrt ctempl_rsqrt::instance;

ctempl_rsqrt::ctempl_rsqrt() : ctempl(k_desc) {}

ceq* ctempl_rsqrt::make_node() {
  return build(61, {celem_box::make_node(0, 0), cvariable_rsqrt::make_node()}, true);
}

void ctempl_rsqrt::layout(ceqn& doc, ceq* node) const {
  ceq* radicand = child_at(node, 0);
  ceq* sign = child_at(node, 1);
  // A tree lacking either child is left as it is, since both are needed for the stretch.
  if (!radicand || !sign) return;
  // The true selects the mirrored direction and belongs with the cvariable_rsqrt sign. This step
  // comes before finish, which takes the stretched sign.
  radical_layout::stretch(doc, sign, radicand, true);
  radical_layout::finish(node, radicand, sign);
}
