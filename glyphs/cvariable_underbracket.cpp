#include "glyphs/cvariable_underbracket.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    18, 483,  // subtype, whole glyph
    486, -1, 484, 485,  // pieces: left, middle, right, extender
    true};  // under the content
// clang-format on
}  // namespace

const cvariable_underbracket cvariable_underbracket::instance;

cvariable_underbracket::cvariable_underbracket() : cvariable_hbrace(k_desc) {}

ceq* cvariable_underbracket::make_node() { return make_glyph(18, 0, true); }
