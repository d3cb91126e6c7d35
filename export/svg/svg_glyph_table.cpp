// Which writer draws each stretchy glyph subtype.
#include "core/model/ceq.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_writer.h"

namespace {

using svg_glyph_writer = void (svg_writer::*)(epsf_t*);
using W = svg_writer;

// clang-format off
constexpr svg_glyph_writer k_svg_glyph_writers[k_svg_glyph_writer_count] = {
    &W::write_sqrt,                                          // 0
    &W::write_integral_glyphs, &W::write_contour_integral_glyphs,  // 1, 2
    &W::write_fence_glyphs, &W::write_fence_glyphs,          // 3, 4 parentheses
    &W::write_fence_glyphs, &W::write_fence_glyphs,          // 5, 6 brackets
    &W::write_brace_glyphs, &W::write_brace_glyphs,          // 7, 8 braces
    &W::write_langle, &W::write_rangle,                      // 9, 10
    &W::write_fence_glyphs, &W::write_fence_glyphs,          // 11, 12 floors
    &W::write_fence_glyphs, &W::write_fence_glyphs,          // 13, 14 ceilings
    &W::write_over_under_brace_glyphs, &W::write_over_under_brace_glyphs,  // 15, 16
    &W::write_over_under_glyphs, &W::write_over_under_glyphs,  // 17, 18 brackets
    &W::write_over_under_glyphs, &W::write_over_under_glyphs,  // 19, 20 parentheses
    &W::write_slash,                                         // 21
    &W::write_single_line, &W::write_single_line,            // 22, 23
    &W::write_vertical_double_line,                          // 24
    &W::write_horizontal_double_line,                        // 25
    nullptr, nullptr, nullptr,                               // 26..28 draw nothing
    &W::write_left_arrows, &W::write_right_arrows, &W::write_left_right_arrows,  // 29..31
    &W::write_division,                                      // 32
    &W::write_fence_glyphs, &W::write_fence_glyphs,          // 33, 34 double brackets
    &W::write_rdivision,                                     // 35
    &W::write_backslash,                                     // 36
    &W::write_cross,                                         // 37
    &W::write_box_glyph,                                     // 38
    &W::write_fence_glyphs, &W::write_fence_glyphs,          // 39, 40 open brackets
    &W::write_wide_tilde, &W::write_wide_hat,                // 41, 42
    &W::write_oint_arrow_right_glyphs, &W::write_oint_arrow_left_glyphs,  // 43, 44
    &W::write_sright_lleft_arrows, &W::write_lright_sleft_arrows, &W::write_lright_lleft_arrows,  // 45..47
    &W::write_sright_lleft_harpoons, &W::write_lright_sleft_harpoons, &W::write_lright_lleft_harpoons,  // 48..50
    &W::write_left_harpoons_up, &W::write_left_harpoons_down,    // 51, 52
    &W::write_right_harpoons_up, &W::write_right_harpoons_down,  // 53, 54
    &W::write_angle_division, &W::write_angle_division,      // 55, 56
    &W::write_vertical_triple_line,                          // 57
    &W::write_horizontal_triple_line,                        // 58
    &W::write_single_line,                                   // 59 transparent: skipped
    &W::write_horizontal_double_line, &W::write_horizontal_double_line,  // 60, 61
    &W::write_rsqrt,                                         // 62
    &W::write_ulcorner, &W::write_urcorner, &W::write_llcorner, &W::write_lrcorner,  // 63..66
    &W::write_ullcorner, &W::write_ulrcorner,                // 67, 68
    &W::write_cup_with_bar, &W::write_cap_with_bar,          // 69, 70
    &W::write_trapezoid_open_top, &W::write_trapezoid_open_bottom,  // 71, 72
    &W::write_vee, &W::write_wedge,                          // 73, 74
    &W::write_triangle_down, &W::write_triangle_up,          // 75, 76
    &W::write_arc_cup, &W::write_arc_cap,                    // 77, 78
    &W::write_ellipse_outline, &W::write_rect_outline,       // 79, 80
    &W::write_dotted_row,                                    // 81
    &W::write_dashed_rule,                                   // 82
    &W::write_up_arrow_hook_left, &W::write_down_arrow_hook_left,    // 83, 84
    &W::write_up_arrow_hook_right, &W::write_down_arrow_hook_right,  // 85, 86
    &W::write_up_arrows_joined, &W::write_down_arrows_joined,        // 87, 88
    &W::write_open_box_top, &W::write_open_box_bottom,       // 89, 90
    &W::write_double_bar_joined, &W::write_double_bar_crossed,  // 91, 92
    &W::write_zigzag, &W::write_double_zigzag,               // 93, 94
    &W::write_marker_line, &W::write_marker_line, &W::write_marker_line,  // 95..97
};
// clang-format on

}  // namespace

// The subtype of the first item alone chooses the writer, which is then given the whole list, so a
// list should hold glyphs that one writer can draw. The subtype is the index into the table: the
// order of its entries is tied to the subtype numbers, and an entry added or dropped in the middle
// would send the later subtypes to the wrong writers.
void svg_writer::write_glyphs(epsf_t* first) {
  // An empty list, or one whose first item has no node, ends here, because the subtype is read
  // through both pointers next.
  if (!first || !first->node) return;
  // The fallback glyph (subtype -1) is drawn as on the screen: a left double
  // bracket. Other subtypes outside the table draw nothing.
  const int32_t subtype = first->node->subtype;
  // This test has to stand before the range check, which would turn -1 away as negative. The
  // return keeps -1 from going on to the lookup.
  if (subtype == -1) {
    write_fence_glyphs(first);
    return;
  }
  // Both ends are checked because the subtype is used directly as an array index below. A subtype
  // equal to the count is already one past the last entry.
  if (subtype < 0 || subtype >= k_svg_glyph_writer_count) return;
  // An entry may be null, as 26 to 28 are, and a call through a null member pointer is undefined,
  // so the entry is tested first. Subtype 21, for example, picks write_slash and calls it on this
  // object with the list. Subtype 59 does have a writer but still draws nothing, since
  // write_single_line passes over items of that subtype.
  if (const svg_glyph_writer w = k_svg_glyph_writers[subtype]) (this->*w)(first);
}
