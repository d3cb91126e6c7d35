#include "glyphs/cvariable_lbbracket.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    33, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_lbbracket cvariable_lbbracket::instance;

cvariable_lbbracket::cvariable_lbbracket() : cvariable_fence(k_desc) {}

ceq* cvariable_lbbracket::make_node() { return make_glyph(33, 0, true); }
