#include "glyphs/cvariable_underbrace.h"

namespace {
// clang-format off
constexpr hbrace_desc k_desc = {
    16, 478,  // subtype, whole glyph
    482, 481, 479, 480,  // pieces: left, middle, right, extender
    true};  // under the content
// clang-format on
}  // namespace

const cvariable_underbrace cvariable_underbrace::instance;

cvariable_underbrace::cvariable_underbrace() : cvariable_hbrace(k_desc) {}

ceq* cvariable_underbrace::make_node() { return make_glyph(16, 0, true); }
