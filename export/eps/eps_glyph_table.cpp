// Which writer draws each stretchy glyph subtype.
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "export/eps/eps_body.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/epsf_item.h"

// clang-format off
const eps_glyph_writer eps_glyph_writers[k_eps_glyph_writer_count] = {
    eps_write_sqrt,                    // 0 sqrt
    eps_write_integral,                // 1 integral
    eps_write_ointegral,               // 2 contour integral
    eps_write_fence, eps_write_fence,  // 3, 4 parentheses
    eps_write_fence, eps_write_fence,  // 5, 6 brackets
    eps_write_fence, eps_write_fence,  // 7, 8 braces
    eps_write_langle, eps_write_rangle,  // 9, 10 angle brackets
    eps_write_fence, eps_write_fence,  // 11, 12 floors
    eps_write_fence, eps_write_fence,  // 13, 14 ceilings
    eps_write_fence, eps_write_fence,  // 15, 16 over- and under-brace
    eps_write_fence, eps_write_fence,  // 17, 18 over- and under-bracket
    eps_write_fence, eps_write_fence,  // 19, 20 over- and under-parenthesis
    eps_write_slash,                   // 21 slash
    eps_write_vertical_line,           // 22 vertical line
    eps_write_vertical_line,           // 23 horizontal line: the whole box too
    eps_write_vertical_double_line,    // 24
    eps_write_horizontal_double_line,  // 25
    nullptr, nullptr, nullptr,         // 26..28 up, down, up-down arrows: nothing
    eps_write_arrow, eps_write_arrow, eps_write_arrow,  // 29..31 arrows
    eps_write_division,                // 32 long division
    eps_write_fence, eps_write_fence,  // 33, 34 double brackets
    eps_write_division,                // 35 right-to-left long division
    eps_write_backslash,               // 36 backslash
    eps_write_cross,                   // 37 cross
    eps_write_frame,                   // 38 frame
    eps_write_fence, eps_write_fence,  // 39, 40 open brackets
    eps_write_fence, eps_write_fence,  // 41, 42 wide tilde, wide hat
    eps_write_oint_arrow, eps_write_oint_arrow,  // 43, 44 contour integrals with arrows
    eps_write_arrow, eps_write_arrow, eps_write_arrow,  // 45..47 arrow pairs
    eps_write_arrow, eps_write_arrow, eps_write_arrow,  // 48..50 harpoon pairs
    eps_write_arrow, eps_write_arrow, eps_write_arrow, eps_write_arrow,  // 51..54 harpoons
    eps_write_angle_division, eps_write_angle_division,  // 55, 56
    eps_write_vertical_triple_line,    // 57
    eps_write_horizontal_triple_line,  // 58
    nullptr,                           // 59 transparent line: nothing
    eps_write_horizontal_double_line, eps_write_horizontal_double_line,  // 60, 61
    eps_write_rsqrt,                   // 62
    eps_write_corner, eps_write_corner, eps_write_corner,  // 63..65 corners
    eps_write_corner, eps_write_corner, eps_write_corner,  // 66..68
    // 69..97: never selected.
};
// clang-format on

void write_eps_glyph(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node) return;
  const int32_t subtype = first->node->subtype;
  // The fallback glyph (subtype -1) is drawn as on the screen: a left double
  // bracket. Other subtypes outside the table draw nothing.
  if (subtype == -1) {
    eps_write_fence(run, out, first);
    return;
  }
  if (subtype < 0 || subtype >= k_eps_glyph_writer_count) return;
  if (eps_glyph_writer w = eps_glyph_writers[subtype]) w(run, out, first);
}

float eps_level_points(const ceqn& doc, const ceq* node) {
  return cunit::to_points(doc.get_size(node->get_size_level()), doc.get_full_size());
}
