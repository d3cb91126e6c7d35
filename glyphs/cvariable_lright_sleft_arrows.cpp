/*
 * Defines the one shared instance and builds subtype 46 nodes without an info record.
 */
#include "glyphs/cvariable_lright_sleft_arrows.h"

const cvariable_lright_sleft_arrows cvariable_lright_sleft_arrows::instance;

ceq* cvariable_lright_sleft_arrows::make_node() { return make_glyph(46, 0, false); }
