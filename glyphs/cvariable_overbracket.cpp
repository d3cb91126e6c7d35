#include "glyphs/cvariable_overbracket.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    17, 358,  // subtype, whole glyph
    361, -1, 359, 360,  // pieces: left, middle, right, extender
    false};  // under the content
// clang-format on
}  // namespace

const cvariable_overbracket cvariable_overbracket::instance;

cvariable_overbracket::cvariable_overbracket() : cvariable_hbrace(k_desc) {}

ceq* cvariable_overbracket::make_node() { return make_glyph(17, 0, true); }
