#include "glyphs/cvariable_rfloor.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    12, 397, 123, 123, 122, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    false, false, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_rfloor cvariable_rfloor::instance;

cvariable_rfloor::cvariable_rfloor() : cvariable_fence(k_desc) {}

ceq* cvariable_rfloor::make_node() { return make_glyph(12, 0, true); }
