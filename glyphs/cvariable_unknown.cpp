#include "glyphs/cvariable_unknown.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    -1, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_unknown cvariable_unknown::instance;

cvariable_unknown::cvariable_unknown() : cvariable_fence(k_desc) {}

ceq* cvariable_unknown::make_node() { return make_glyph(-1, 0, true); }
