/*
 * Builds a root with an index and hands its geometry to the layout shared with the mirrored root.
 * The children are radicand, index and sign, and the slot table and make_node must keep that order
 * alike. The final false passed to the shared layout selects the unmirrored form, matching the
 * cvariable_sqrt sign.
 */
#include "elements/templates/ctempl_root_of.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/radical_layout.h"
#include "glyphs/cvariable_sqrt.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // radicand
    {template_slot_kind::box, 1, template_slot_level::script},  // index
    {template_slot_kind::glyph, 0, template_slot_level::same},  // sign
};
constexpr ctempl_desc k_desc{12, compound, compound, template_header::code, k_slots};
}  // namespace

const ctempl_root_of ctempl_root_of::instance;

ctempl_root_of::ctempl_root_of() : ctempl(k_desc) {}

ceq* ctempl_root_of::make_node() {
  // The index box starts at level 1, one below the radicand's 0, which agrees with its script
  // slot.
  return build(12,
               {celem_box::make_node(0, 0), celem_box::make_node(1, 1), cvariable_sqrt::make_node()},
               true);
}

void ctempl_root_of::layout(ceqn& doc, ceq* node) const {
  radical_layout::layout_with_index(doc, node, false);
}
