#include "glyphs/cvariable_rbracket.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    6, 395, 124, 123, 122, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::bottom_piece,
    false, true, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_rbracket cvariable_rbracket::instance;

cvariable_rbracket::cvariable_rbracket() : cvariable_fence(k_desc) {}

ceq* cvariable_rbracket::make_node() { return make_glyph(6, 0, true); }
