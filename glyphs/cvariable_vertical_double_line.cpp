/*
 * Provides the shared instance; sizing and drawing come from the base class.
 */
#include "glyphs/cvariable_vertical_double_line.h"

const cvariable_vertical_double_line cvariable_vertical_double_line::instance;

ceq* cvariable_vertical_double_line::make_node() { return make_glyph(24, 0, false); }
