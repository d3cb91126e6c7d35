/*
 * Defines a template of one level 0 box, with its layout inherited from ctempl_single.
 */
#include "elements/templates/ctempl_slot_full.h"

#include "elements/celem_box.h"

namespace {
constexpr template_slot k_slots[] = {{template_slot_kind::box, 0, template_slot_level::same}};
constexpr ctempl_desc k_desc{58, ordinary, ordinary, template_header::bare, k_slots};
}  // namespace

const ctempl_slot_full ctempl_slot_full::instance;

ctempl_slot_full::ctempl_slot_full() : ctempl_single(k_desc) {}

// The subtype 58 repeats the one in k_desc and must stay equal to it.
ceq* ctempl_slot_full::make_node() { return build(58, {celem_box::make_node(0, 0)}, false); }
