#include "glyphs/cvariable_ulrcorner.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    68, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    10};
// clang-format on
}  // namespace

const cvariable_ulrcorner cvariable_ulrcorner::instance;

cvariable_ulrcorner::cvariable_ulrcorner() : cvariable_fence(k_desc) {}

ceq* cvariable_ulrcorner::make_node() { return make_glyph(68, 0, true); }
