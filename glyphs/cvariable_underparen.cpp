#include "glyphs/cvariable_underparen.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    20, 487,  // subtype, whole glyph
    490, -1, 488, 489,  // pieces: left, middle, right, extender
    true};  // under the content
// clang-format on
}  // namespace

const cvariable_underparen cvariable_underparen::instance;

cvariable_underparen::cvariable_underparen() : cvariable_hbrace(k_desc) {}

ceq* cvariable_underparen::make_node() { return make_glyph(20, 0, true); }
