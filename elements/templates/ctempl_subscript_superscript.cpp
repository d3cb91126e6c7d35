/*
 * Sets up the shared script behaviour for a pair of boxes; slots::both has to go with two_slots,
 * or placement and children would disagree.
 */
#include "elements/templates/ctempl_subscript_superscript.h"

namespace {
constexpr ctempl_desc k_desc{15, ordinary, compound, template_header::bare, ctempl_script::two_slots};
}

const ctempl_subscript_superscript ctempl_subscript_superscript::instance;

ctempl_subscript_superscript::ctempl_subscript_superscript() : ctempl_script(k_desc, false, script_placement::slots::both) {}

ceq* ctempl_subscript_superscript::make_node() { return make(15, script_placement::slots::both); }
