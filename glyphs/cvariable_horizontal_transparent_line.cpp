/*
 * Adds only the shared instance and node factory to the undrawn rule.
 */
#include "glyphs/cvariable_horizontal_transparent_line.h"

const cvariable_horizontal_transparent_line cvariable_horizontal_transparent_line::instance;

ceq* cvariable_horizontal_transparent_line::make_node() { return make_glyph(59, 0, false); }
