#include "glyphs/cvariable_lopenbracket.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    39, 531, 534, 533, 532, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::bottom_piece,
    false, false, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_lopenbracket cvariable_lopenbracket::instance;

cvariable_lopenbracket::cvariable_lopenbracket() : cvariable_fence(k_desc) {}

ceq* cvariable_lopenbracket::make_node() { return make_glyph(39, 0, true); }
