#include "glyphs/cvariable_lrcorner.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    66, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    8};
// clang-format on
}  // namespace

const cvariable_lrcorner cvariable_lrcorner::instance;

cvariable_lrcorner::cvariable_lrcorner() : cvariable_fence(k_desc) {}

ceq* cvariable_lrcorner::make_node() { return make_glyph(66, 0, true); }
