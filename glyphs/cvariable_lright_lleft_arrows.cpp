/*
 * Defines the one shared instance and builds subtype 47 nodes without an info record.
 */
#include "glyphs/cvariable_lright_lleft_arrows.h"

const cvariable_lright_lleft_arrows cvariable_lright_lleft_arrows::instance;

ceq* cvariable_lright_lleft_arrows::make_node() { return make_glyph(47, 0, false); }
