#include "glyphs/cvariable_ullcorner.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    67, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    5};
// clang-format on
}  // namespace

const cvariable_ullcorner cvariable_ullcorner::instance;

cvariable_ullcorner::cvariable_ullcorner() : cvariable_fence(k_desc) {}

ceq* cvariable_ullcorner::make_node() { return make_glyph(67, 0, true); }
