/*
 * Defines a template of one operator-size box, with its layout inherited from ctempl_single.
 */
#include "elements/templates/ctempl_slot_symbol.h"

#include "elements/celem_box.h"

namespace {
constexpr template_slot k_slots[] = {{template_slot_kind::box, 4, template_slot_level::op}};
constexpr ctempl_desc k_desc{59, ordinary, ordinary, template_header::bare, k_slots};
}  // namespace

const ctempl_slot_symbol ctempl_slot_symbol::instance;

ctempl_slot_symbol::ctempl_slot_symbol() : ctempl_single(k_desc) {}

// Subtype 4 matches the slot table, and level 3 is the starting level for its op slot.
ceq* ctempl_slot_symbol::make_node() { return build(59, {celem_box::make_node(4, 3)}, false); }
