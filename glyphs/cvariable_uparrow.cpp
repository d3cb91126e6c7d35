/*
 * Provides the shared instance and makes its nodes with value 0.
 */
#include "glyphs/cvariable_uparrow.h"

const cvariable_uparrow cvariable_uparrow::instance;

ceq* cvariable_uparrow::make_node() { return make_glyph(26, 0, false); }
