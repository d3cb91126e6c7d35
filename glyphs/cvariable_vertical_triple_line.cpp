/*
 * Provides the shared instance; sizing and drawing come from the base class.
 */
#include "glyphs/cvariable_vertical_triple_line.h"

const cvariable_vertical_triple_line cvariable_vertical_triple_line::instance;

ceq* cvariable_vertical_triple_line::make_node() { return make_glyph(57, 0, false); }
