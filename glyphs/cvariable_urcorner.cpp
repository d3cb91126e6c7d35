#include "glyphs/cvariable_urcorner.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    64, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    2};
// clang-format on
}  // namespace

const cvariable_urcorner cvariable_urcorner::instance;

cvariable_urcorner::cvariable_urcorner() : cvariable_fence(k_desc) {}

ceq* cvariable_urcorner::make_node() { return make_glyph(64, 0, true); }
