#include "glyphs/cvariable_rparen.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    4, 410, 372, 371, 370, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::bottom_piece,
    true, true, true,  // size group: whole glyph, pieces, drawing
    true, true, false, true,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_rparen cvariable_rparen::instance;

cvariable_rparen::cvariable_rparen() : cvariable_fence(k_desc) {}

ceq* cvariable_rparen::make_node() { return make_glyph(4, 0, true); }
