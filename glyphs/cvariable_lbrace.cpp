#include "glyphs/cvariable_lbrace.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    7, 243, 114, 112, 111, 113,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::left_brace,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, true, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_lbrace cvariable_lbrace::instance;

cvariable_lbrace::cvariable_lbrace() : cvariable_fence(k_desc) {}

ceq* cvariable_lbrace::make_node() { return make_glyph(7, 0, true); }
