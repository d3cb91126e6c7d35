/*
 * Builds and lays out a square root from a radicand box and a sign. Layout stretches the sign to
 * the radicand, then lets the shared radical code finish the template from the two.
 */
#include "elements/templates/ctempl_sqrt.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/radical_layout.h"
#include "glyphs/cvariable_sqrt.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // radicand
    {template_slot_kind::glyph, 0, template_slot_level::same},  // sign
};
constexpr ctempl_desc k_desc{11, compound, compound, template_header::code, k_slots};
}  // namespace

const ctempl_sqrt ctempl_sqrt::instance;

ctempl_sqrt::ctempl_sqrt() : ctempl(k_desc) {}

ceq* ctempl_sqrt::make_node() {
  return build(11, {celem_box::make_node(0, 0), cvariable_sqrt::make_node()}, true);
}

void ctempl_sqrt::layout(ceqn& doc, ceq* node) const {
  ceq* radicand = child_at(node, 0);
  ceq* sign = child_at(node, 1);
  // Both children are used below, so an incomplete tree is left untouched.
  if (!radicand || !sign) return;
  // The false selects the unmirrored direction and belongs with the cvariable_sqrt sign built
  // above; the stretch has to precede finish.
  radical_layout::stretch(doc, sign, radicand, false);
  radical_layout::finish(node, radicand, sign);
}
