/*
 * Sets up the shared script code for subtype 18 with both script slots; the two_slots table and
 * slots::both have to be changed together.
 */
#include "elements/templates/ctempl_lsubscript_lsuperscript.h"

namespace {
constexpr ctempl_desc k_desc{18, compound, ordinary, template_header::bare, ctempl_script::two_slots};
}

const ctempl_lsubscript_lsuperscript ctempl_lsubscript_lsuperscript::instance;

ctempl_lsubscript_lsuperscript::ctempl_lsubscript_lsuperscript() : ctempl_script(k_desc, true, script_placement::slots::both) {}

ceq* ctempl_lsubscript_lsuperscript::make_node() { return make(18, script_placement::slots::both); }
