/*
 * Builds the mirrored root with an index, using the same radicand, index, sign order as the
 * unmirrored one. The true passed to layout_with_index has to go with the cvariable_rsqrt sign
 * made here; changing one without the other would mix the two directions.
 */
#include "elements/templates/ctempl_rroot_of.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/radical_layout.h"
#include "glyphs/cvariable_rsqrt.h"

namespace {
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 0, template_slot_level::same},    // radicand
    {template_slot_kind::box, 1, template_slot_level::script},  // index
    {template_slot_kind::glyph, 0, template_slot_level::same},  // sign
};
constexpr ctempl_desc k_desc{62, compound, compound, template_header::code, k_slots};
}  // namespace

const ctempl_rroot_of ctempl_rroot_of::instance;

ctempl_rroot_of::ctempl_rroot_of() : ctempl(k_desc) {}

ceq* ctempl_rroot_of::make_node() {
  // The first argument repeats the subtype in k_desc, so the two numbers must change together.
  return build(62,
               {celem_box::make_node(0, 0), celem_box::make_node(1, 1), cvariable_rsqrt::make_node()},
               true);
}

void ctempl_rroot_of::layout(ceqn& doc, ceq* node) const {
  radical_layout::layout_with_index(doc, node, true);
}
