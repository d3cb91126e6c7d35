/*
 * Adds only the shared instance and node factory to the triple rule.
 */
#include "glyphs/cvariable_horizontal_triple_line.h"

const cvariable_horizontal_triple_line cvariable_horizontal_triple_line::instance;

ceq* cvariable_horizontal_triple_line::make_node() { return make_glyph(58, 0, false); }
