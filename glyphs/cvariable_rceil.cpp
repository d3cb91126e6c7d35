#include "glyphs/cvariable_rceil.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    14, 396, 124, 123, 123, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    false, false, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_rceil cvariable_rceil::instance;

cvariable_rceil::cvariable_rceil() : cvariable_fence(k_desc) {}

ceq* cvariable_rceil::make_node() { return make_glyph(14, 0, true); }
