/*
 * Provides the shared instance; new nodes start with value 0.
 */
#include "glyphs/cvariable_sright_lleft_harpoons.h"

const cvariable_sright_lleft_harpoons cvariable_sright_lleft_harpoons::instance;

ceq* cvariable_sright_lleft_harpoons::make_node() { return make_glyph(48, 0, false); }
