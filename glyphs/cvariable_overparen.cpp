#include "glyphs/cvariable_overparen.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    19, 362,  // subtype, whole glyph
    365, -1, 363, 364,  // pieces: left, middle, right, extender
    false};  // under the content
// clang-format on
}  // namespace

const cvariable_overparen cvariable_overparen::instance;

cvariable_overparen::cvariable_overparen() : cvariable_hbrace(k_desc) {}

ceq* cvariable_overparen::make_node() { return make_glyph(19, 0, true); }
