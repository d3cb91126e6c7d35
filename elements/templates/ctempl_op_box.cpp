/*
 * Lays out a large operator sign followed directly by its operand, with no limits. The operand is
 * child 0 and the sign child 1, the reverse of their order on the page, and layout fetches them by
 * those indices. A node lacking either child is left untouched.
 */
#include "elements/templates/ctempl_op_box.h"

#include "core/model/ceq.h"
#include "core/tables/spacing_index.h"
#include "elements/celem_largeop.h"
#include "elements/templates/op_layout.h"

namespace {

// clang-format off
constexpr template_slot k_slots[] = {
    {template_slot_kind::box,     0, template_slot_level::same},  // operand
    {template_slot_kind::largeop, 0, template_slot_level::op},    // "\L"
};
// clang-format on
constexpr ctempl_desc k_desc{35, large_operator, ordinary, template_header::operand_code, k_slots};

}  // namespace

const ctempl_op_box ctempl_op_box::instance;

ctempl_op_box::ctempl_op_box() : ctempl_with_operand(k_desc) {}

ceq* ctempl_op_box::make_node(int32_t symbol_id, int32_t count) {
  return make(35, 0, celem_largeop::make_node(symbol_id, count));
}

void ctempl_op_box::layout(ceqn& doc, ceq* node) const {
  ceq* operand = child_at(node, 0);
  ceq* op = child_at(node, 1);
  if (!operand || !op) return;
  const int32_t g32 = op_layout::gap(doc, operator_gap, point_size(doc, node));
  begin(doc, node, operand, op);
  // The shift is relative: with the sign ending at 20 and a gap of 3, the operand moves 23 to the
  // right.
  move(operand, op->box.right + g32, 0);
  op_layout::finish_from_operand(node, operand);
}
