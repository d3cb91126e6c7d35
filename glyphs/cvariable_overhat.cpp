#include "glyphs/cvariable_overhat.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    42, 642,  // subtype, whole glyph
    -1, -1, -1, -1,  // pieces: left, middle, right, extender
    false};  // under the content
// clang-format on
}  // namespace

const cvariable_overhat cvariable_overhat::instance;

cvariable_overhat::cvariable_overhat() : cvariable_hbrace(k_desc) {}

ceq* cvariable_overhat::make_node() { return make_glyph(42, 0, true); }
