/*
 * Adds only the shared instance and node factory to its arrow shape.
 */
#include "glyphs/cvariable_left_harpoon_down.h"

const cvariable_left_harpoon_down cvariable_left_harpoon_down::instance;

ceq* cvariable_left_harpoon_down::make_node() { return make_glyph(52, 0, false); }
