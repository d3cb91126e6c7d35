/*
 * Defines the one shared instance and builds subtype 30 nodes without an info record.
 */
#include "glyphs/cvariable_rightarrow.h"

const cvariable_rightarrow cvariable_rightarrow::instance;

ceq* cvariable_rightarrow::make_node() { return make_glyph(30, 0, false); }
