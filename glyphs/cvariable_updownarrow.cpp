/*
 * Provides the shared instance and makes its nodes with value 0.
 */
#include "glyphs/cvariable_updownarrow.h"

const cvariable_updownarrow cvariable_updownarrow::instance;

ceq* cvariable_updownarrow::make_node() { return make_glyph(28, 0, false); }
