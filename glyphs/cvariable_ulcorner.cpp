#include "glyphs/cvariable_ulcorner.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    63, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    1};
// clang-format on
}  // namespace

const cvariable_ulcorner cvariable_ulcorner::instance;

cvariable_ulcorner::cvariable_ulcorner() : cvariable_fence(k_desc) {}

ceq* cvariable_ulcorner::make_node() { return make_glyph(63, 0, true); }
