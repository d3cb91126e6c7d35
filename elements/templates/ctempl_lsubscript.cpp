/*
 * Sets up the shared script code for subtype 19 with one sub slot; descriptor, constructor and
 * make_node must agree on both.
 */
#include "elements/templates/ctempl_lsubscript.h"

namespace {
constexpr ctempl_desc k_desc{19, compound, ordinary, template_header::bare, ctempl_script::one_slot};
}

const ctempl_lsubscript ctempl_lsubscript::instance;

ctempl_lsubscript::ctempl_lsubscript() : ctempl_script(k_desc, true, script_placement::slots::sub) {}

ceq* ctempl_lsubscript::make_node() { return make(19, script_placement::slots::sub); }
