/*
 * Provides the shared instance and the node factory for subtype 27.
 */
#include "glyphs/cvariable_downarrow.h"

const cvariable_downarrow cvariable_downarrow::instance;

ceq* cvariable_downarrow::make_node() { return make_glyph(27, 0, false); }
