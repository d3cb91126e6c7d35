#include "glyphs/cvariable_overbrace.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    15, 353,  // subtype, whole glyph
    357, 356, 354, 355,  // pieces: left, middle, right, extender
    false};  // under the content
// clang-format on
}  // namespace

const cvariable_overbrace cvariable_overbrace::instance;

cvariable_overbrace::cvariable_overbrace() : cvariable_hbrace(k_desc) {}

ceq* cvariable_overbrace::make_node() { return make_glyph(15, 0, true); }
