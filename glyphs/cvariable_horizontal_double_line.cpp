/*
 * Adds only the shared instance and node factory to the double rule.
 */
#include "glyphs/cvariable_horizontal_double_line.h"

const cvariable_horizontal_double_line cvariable_horizontal_double_line::instance;

ceq* cvariable_horizontal_double_line::make_node() { return make_glyph(25, 0, false); }
