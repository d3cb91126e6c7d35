/*
 * Adds only the shared instance and node factory to the double-headed arrow.
 */
#include "glyphs/cvariable_leftrightarrow.h"

const cvariable_leftrightarrow cvariable_leftrightarrow::instance;

ceq* cvariable_leftrightarrow::make_node() { return make_glyph(31, 0, false); }
