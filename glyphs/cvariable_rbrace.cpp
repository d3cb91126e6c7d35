#include "glyphs/cvariable_rbrace.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    8, 394, 118, 116, 115, 117,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::right_brace,
    true, false, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_rbrace cvariable_rbrace::instance;

cvariable_rbrace::cvariable_rbrace() : cvariable_fence(k_desc) {}

ceq* cvariable_rbrace::make_node() { return make_glyph(8, 0, true); }
