#include "glyphs/cvariable_lfloor.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    11, 266, 120, 120, 119, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, false, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_lfloor cvariable_lfloor::instance;

cvariable_lfloor::cvariable_lfloor() : cvariable_fence(k_desc) {}

ceq* cvariable_lfloor::make_node() { return make_glyph(11, 0, true); }
