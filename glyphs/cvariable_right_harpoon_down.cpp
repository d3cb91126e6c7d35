/*
 * Defines the one shared instance and builds subtype 54 nodes without an info record.
 */
#include "glyphs/cvariable_right_harpoon_down.h"

const cvariable_right_harpoon_down cvariable_right_harpoon_down::instance;

ceq* cvariable_right_harpoon_down::make_node() { return make_glyph(54, 0, false); }
