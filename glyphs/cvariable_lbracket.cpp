#include "glyphs/cvariable_lbracket.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    5, 244, 121, 120, 119, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::bottom_piece,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_lbracket cvariable_lbracket::instance;

cvariable_lbracket::cvariable_lbracket() : cvariable_fence(k_desc) {}

ceq* cvariable_lbracket::make_node() { return make_glyph(5, 0, true); }
