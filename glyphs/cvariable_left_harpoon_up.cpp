/*
 * Adds only the shared instance and node factory to its arrow shape.
 */
#include "glyphs/cvariable_left_harpoon_up.h"

const cvariable_left_harpoon_up cvariable_left_harpoon_up::instance;

ceq* cvariable_left_harpoon_up::make_node() { return make_glyph(51, 0, false); }
