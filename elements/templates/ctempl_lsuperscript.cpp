/*
 * Sets up the shared script code for subtype 20 with one sup slot; descriptor, constructor and
 * make_node must agree on both.
 */
#include "elements/templates/ctempl_lsuperscript.h"

namespace {
constexpr ctempl_desc k_desc{20, compound, ordinary, template_header::bare, ctempl_script::one_slot};
}

const ctempl_lsuperscript ctempl_lsuperscript::instance;

ctempl_lsuperscript::ctempl_lsuperscript() : ctempl_script(k_desc, true, script_placement::slots::sup) {}

ceq* ctempl_lsuperscript::make_node() { return make(20, script_placement::slots::sup); }
