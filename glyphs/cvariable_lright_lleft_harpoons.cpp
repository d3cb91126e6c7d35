/*
 * Defines the one shared instance and builds subtype 50 nodes without an info record.
 */
#include "glyphs/cvariable_lright_lleft_harpoons.h"

const cvariable_lright_lleft_harpoons cvariable_lright_lleft_harpoons::instance;

ceq* cvariable_lright_lleft_harpoons::make_node() { return make_glyph(50, 0, false); }
