/*
 * Sets up the shared script behaviour for one superscript box; slots::sup is what sets it apart
 * from the subscript.
 */
#include "elements/templates/ctempl_superscript.h"

namespace {
constexpr ctempl_desc k_desc{17, ordinary, compound, template_header::bare, ctempl_script::one_slot};
}

const ctempl_superscript ctempl_superscript::instance;

ctempl_superscript::ctempl_superscript() : ctempl_script(k_desc, false, script_placement::slots::sup) {}

ceq* ctempl_superscript::make_node() { return make(17, script_placement::slots::sup); }
