/*
 * Adds only the shared instance and node factory to the left arrow.
 */
#include "glyphs/cvariable_leftarrow.h"

const cvariable_leftarrow cvariable_leftarrow::instance;

ceq* cvariable_leftarrow::make_node() { return make_glyph(29, 0, false); }
