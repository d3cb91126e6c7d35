/*
 * Sets up the shared script behaviour for one subscript box; the constructor and make_node must
 * name the same slot.
 */
#include "elements/templates/ctempl_subscript.h"

namespace {
constexpr ctempl_desc k_desc{16, ordinary, compound, template_header::bare, ctempl_script::one_slot};
}

const ctempl_subscript ctempl_subscript::instance;

ctempl_subscript::ctempl_subscript() : ctempl_script(k_desc, false, script_placement::slots::sub) {}

ceq* ctempl_subscript::make_node() { return make(16, script_placement::slots::sub); }
