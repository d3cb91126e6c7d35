/*
 * Builds a vertical fraction with script-level boxes and leaves its whole layout to the ordinary
 * vertical fraction.
 */
#include "elements/templates/ctempl_script_vertical_fraction.h"

#include "elements/celem_box.h"
#include "elements/templates/ctempl_vertical_fraction.h"
#include "glyphs/cvariable_horizontal_line.h"

namespace {
// The denominator is child 0 and the numerator child 1, the reverse of reading order; make_node
// builds them in the same order, so the subtypes 1 and 2 line up with the slots.
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 1, template_slot_level::script},    // denominator
    {template_slot_kind::box, 2, template_slot_level::script},    // numerator
    {template_slot_kind::glyph, 0, template_slot_level::script},  // rule
};
constexpr ctempl_desc k_desc{7, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_script_vertical_fraction ctempl_script_vertical_fraction::instance;

ctempl_script_vertical_fraction::ctempl_script_vertical_fraction() : ctempl(k_desc) {}

ceq* ctempl_script_vertical_fraction::make_node() {
  return build(7,
               {celem_box::make_node(1, 1), celem_box::make_node(2, 1),
                cvariable_horizontal_line::make_node()},
               true);
}

void ctempl_script_vertical_fraction::layout(ceqn& doc, ceq* node) const {
  // layout_stack is shared, so a change made there to the stacking also reaches this template.
  ctempl_vertical_fraction::layout_stack(doc, node);
}

