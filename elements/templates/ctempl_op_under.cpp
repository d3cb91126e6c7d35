/*
 * Builds and lays out an operator slot with a lower limit centred under it. The limit is set below
 * the operator before the pair is centred.
 */
#include "elements/templates/ctempl_op_under.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 4, template_slot_level::op},      // operator slot
    {template_slot_kind::box, 1, template_slot_level::script},  // lower limit
};
// clang-format on
constexpr ctempl_desc k_desc{28, large_operator, ordinary, template_header::bare, k_slots};

}  // namespace

const ctempl_op_under ctempl_op_under::instance;

ctempl_op_under::ctempl_op_under() : ctempl(k_desc) {}

ceq* ctempl_op_under::make_node() {
  return build(28, {celem_box::make_node(4, 3), celem_box::make_node(1, 1)}, false);
}

void ctempl_op_under::layout(ceqn& doc, ceq* node) const {
  ceq* op = child_at(node, 0);
  ceq* lower = child_at(node, 1);
  if (!op || !lower) return;
  op_layout::prepare_font(doc, node);
  op_layout::put_lower_below(doc, op, lower);
  op_layout::center_pair(op, lower);
  // Read after centring, so the baseline belongs to the operator's final position; the limit below
  // does not supply it.
  finish_plain(node, op_layout::axis_baseline(node, op));
}
