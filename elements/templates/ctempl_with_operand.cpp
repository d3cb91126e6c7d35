/*
 * Supplies the steps shared by templates made of an operand, optional limit boxes and a sign:
 * building, size levels and the start of layout. The factory puts the sign last whatever the
 * number of limits, and set_size_level relies on that to find it.
 */
#include "elements/templates/ctempl_with_operand.h"

#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
#include "elements/templates/op_layout.h"

void ctempl_with_operand::set_size_level(ceq* node, int32_t level) const {
  ctempl::set_size_level(node, level);
  ceq* sign = node ? last_sibling(node->child) : nullptr;
  if (sign && (sign->kind == ceq_kind_largeop || sign->kind == ceq_kind_integral)) {
    // Must follow the base class call, so that the operator level is the one that stays.
    sign->reset_format(operator_level_for(level));
  }
}

ceq* ctempl_with_operand::make(int32_t subtype, int32_t limits, ceq* sign) {
  if (sign) sign->level = 3;
  const int32_t align = read_user_setting(&user_settings::lopalign);
  ceq* operand = celem_box::make_node(0, 0);
  switch (limits) {
    case 0:
      return build(subtype, {operand, sign}, true, align);
    case 1:
      return build(subtype, {operand, celem_box::make_node(1, 1), sign}, true, align);
    default:
      // Any value other than 0 and 1 lands here and gets both limits.
      return build(subtype,
                   {operand, celem_box::make_node(1, 1), celem_box::make_node(2, 1), sign}, true,
                   align);
  }
}

void ctempl_with_operand::begin(ceqn& doc, ceq* node, ceq* operand, ceq* sign) {
  op_layout::prepare_font(doc, node);
  op_layout::center_operand(doc, node, operand);
  op_layout::pair_baselines(operand, sign);
}
