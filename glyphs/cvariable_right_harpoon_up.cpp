/*
 * Defines the one shared instance and builds subtype 53 nodes without an info record.
 */
#include "glyphs/cvariable_right_harpoon_up.h"

const cvariable_right_harpoon_up cvariable_right_harpoon_up::instance;

ceq* cvariable_right_harpoon_up::make_node() { return make_glyph(53, 0, false); }
