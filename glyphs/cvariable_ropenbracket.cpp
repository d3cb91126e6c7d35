#include "glyphs/cvariable_ropenbracket.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    40, 535, 538, 537, 536, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::bottom_piece,
    false, false, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_ropenbracket cvariable_ropenbracket::instance;

cvariable_ropenbracket::cvariable_ropenbracket() : cvariable_fence(k_desc) {}

ceq* cvariable_ropenbracket::make_node() { return make_glyph(40, 0, true); }
