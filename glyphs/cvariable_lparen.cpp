#include "glyphs/cvariable_lparen.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    3, 282, 369, 368, 367, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::top_piece,
    true, true, true,  // size group: whole glyph, pieces, drawing
    true, true, true, true,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_lparen cvariable_lparen::instance;

cvariable_lparen::cvariable_lparen() : cvariable_fence(k_desc) {}

ceq* cvariable_lparen::make_node() { return make_glyph(3, 0, true); }
