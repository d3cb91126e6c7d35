/*
 * Defines the one shared instance and builds subtype 49 nodes without an info record.
 */
#include "glyphs/cvariable_lright_sleft_harpoons.h"

const cvariable_lright_sleft_harpoons cvariable_lright_sleft_harpoons::instance;

ceq* cvariable_lright_sleft_harpoons::make_node() { return make_glyph(49, 0, false); }
