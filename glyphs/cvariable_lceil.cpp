#include "glyphs/cvariable_lceil.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    13, 245, 121, 120, 120, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    false, false, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_lceil cvariable_lceil::instance;

cvariable_lceil::cvariable_lceil() : cvariable_fence(k_desc) {}

ceq* cvariable_lceil::make_node() { return make_glyph(13, 0, true); }
