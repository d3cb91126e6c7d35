/*
 * Defines the subtype 56 sign, whose drawing is inherited from subtype 55.
 */
#include "glyphs/cvariable_angle_division_variable.h"

const cvariable_angle_division_variable cvariable_angle_division_variable::instance;

ceq* cvariable_angle_division_variable::make_node() { return make_glyph(56, 0, false); }
