/*
 * Provides the shared instance; sizing and drawing come from the base class.
 */
#include "glyphs/cvariable_vertical_line.h"

const cvariable_vertical_line cvariable_vertical_line::instance;

ceq* cvariable_vertical_line::make_node() { return make_glyph(22, 0, false); }
