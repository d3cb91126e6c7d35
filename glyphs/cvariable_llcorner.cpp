#include "glyphs/cvariable_llcorner.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    65, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    4};
// clang-format on
}  // namespace

const cvariable_llcorner cvariable_llcorner::instance;

cvariable_llcorner::cvariable_llcorner() : cvariable_fence(k_desc) {}

ceq* cvariable_llcorner::make_node() { return make_glyph(65, 0, true); }
