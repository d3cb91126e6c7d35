/*
 * Adds only the shared instance and node factory to the single rule.
 */
#include "glyphs/cvariable_horizontal_line.h"

const cvariable_horizontal_line cvariable_horizontal_line::instance;

ceq* cvariable_horizontal_line::make_node() { return make_glyph(23, 0, false); }
