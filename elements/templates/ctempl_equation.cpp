/*
 * Wraps an existing run of nodes in a template with a single box, leaving the layout to
 * ctempl_single.
 */
#include "elements/templates/ctempl_equation.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "elements/celem_box.h"

namespace {
constexpr template_slot k_slots[] = {{template_slot_kind::box, 0, template_slot_level::same}};
constexpr ctempl_desc k_desc{51, ordinary, ordinary, template_header::bare, k_slots};
}  // namespace

const ctempl_equation ctempl_equation::instance;

ctempl_equation::ctempl_equation() : ctempl_single(k_desc) {}

ceq* ctempl_equation::make_node(ceq* content) {
  ceq* node = build(51, {celem_box::make_node(0, 0)}, false);
  // Testing node first leaves content unlinked after a failed build; null content keeps the box as
  // built.
  if (node && content) set_children(node->child, content);
  return node;
}
