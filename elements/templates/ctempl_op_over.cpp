/*
 * Builds and lays out an operator slot with an upper limit centred over it. Layout sets the
 * operator below the limit, centres the pair, and only then derives the baseline from the
 * operator, since the earlier steps can move it.
 */
#include "elements/templates/ctempl_op_over.h"

#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box, 4, template_slot_level::op},      // operator slot
    {template_slot_kind::box, 2, template_slot_level::script},  // upper limit
};
// clang-format on
constexpr ctempl_desc k_desc{29, large_operator, ordinary, template_header::bare, k_slots};

}  // namespace

const ctempl_op_over ctempl_op_over::instance;

ctempl_op_over::ctempl_op_over() : ctempl(k_desc) {}

ceq* ctempl_op_over::make_node() {
  // The upper limit keeps box subtype 2 although it is child 1, because no lower limit comes
  // before it.
  return build(29, {celem_box::make_node(4, 3), celem_box::make_node(2, 1)}, false);
}

void ctempl_op_over::layout(ceqn& doc, ceq* node) const {
  ceq* op = child_at(node, 0);
  ceq* upper = child_at(node, 1);
  if (!op || !upper) return;
  op_layout::prepare_font(doc, node);
  op_layout::put_below_upper(doc, op, upper);
  op_layout::center_pair(op, upper);
  finish_plain(node, op_layout::axis_baseline(node, op));
}
