/*
 * Builds a diagonal fraction with script-level boxes and lays it out through the code of the
 * ordinary diagonal fraction. The one thing computed here is the stroke thickness, taken from the
 * node's context and point size.
 */
#include "elements/templates/ctempl_script_diagonal_fraction.h"

#include <algorithm>

#include "core/layout/node_measures.h"
#include "elements/celem_box.h"
#include "elements/templates/ctempl_diagonal_fraction.h"
#include "glyphs/cvariable_slash.h"

namespace {
// The numerator comes first here, while the vertical script fraction puts the denominator first.
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 2, template_slot_level::script},    // numerator
    {template_slot_kind::box, 1, template_slot_level::script},    // denominator
    {template_slot_kind::glyph, 0, template_slot_level::script},  // slash
};
constexpr ctempl_desc k_desc{9, compound, compound, template_header::opt, k_slots};
}  // namespace

const ctempl_script_diagonal_fraction ctempl_script_diagonal_fraction::instance;

ctempl_script_diagonal_fraction::ctempl_script_diagonal_fraction() : ctempl(k_desc) {}

ceq* ctempl_script_diagonal_fraction::make_node() {
  return build(9,
               {celem_box::make_node(2, 1), celem_box::make_node(1, 1),
                cvariable_slash::make_node()},
               true);
}

void ctempl_script_diagonal_fraction::layout(ceqn& doc, ceq* node) const {
  // The node is needed for the context and point size below, so null is turned away first.
  if (!node) return;
  const float th = dev(doc, get_context_space_type(node), point_size(doc, node));
  // The thickness is cut to whole units but kept at 1 or more: 2.7 gives 2, and 0.6 gives 1
  // instead of a stroke of no width.
  ctempl_diagonal_fraction::layout_diagonal(doc, node, std::max(1, static_cast<int32_t>(th)));
}
