/*
 * Provides the shared instance and makes nodes of subtype 45 with value 0.
 */
#include "glyphs/cvariable_sright_lleft_arrows.h"

const cvariable_sright_lleft_arrows cvariable_sright_lleft_arrows::instance;

ceq* cvariable_sright_lleft_arrows::make_node() { return make_glyph(45, 0, false); }
