#include "glyphs/cvariable_rbbracket.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    34, 393, 78, 77, 76, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::bottom_piece,
    false, true, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_rbbracket cvariable_rbbracket::instance;

cvariable_rbbracket::cvariable_rbbracket() : cvariable_fence(k_desc) {}

ceq* cvariable_rbbracket::make_node() { return make_glyph(34, 0, true); }
