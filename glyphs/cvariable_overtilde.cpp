#include "glyphs/cvariable_overtilde.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    41, 524,  // subtype, whole glyph
    -1, -1, -1, -1,  // pieces: left, middle, right, extender
    false};  // under the content
// clang-format on
}  // namespace

const cvariable_overtilde cvariable_overtilde::instance;

cvariable_overtilde::cvariable_overtilde() : cvariable_hbrace(k_desc) {}

ceq* cvariable_overtilde::make_node() { return make_glyph(41, 0, true); }
