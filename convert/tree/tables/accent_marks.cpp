/*
 * Maps a character found alone above or below a base to the accent, arrow or line that draws it. A
 * constant table holds one row for each pair of code and side, and the lookup scans it in order,
 * then picks the row's narrow or wide mark. Nothing is stored between calls, so the result depends
 * on the arguments alone.
 */
#include "convert/tree/tables/accent_marks.h"

namespace {

struct accent_row {
  int32_t code;
  bool under;
  accent_mark mark;
  accent_mark wide{};  // over a base of several items, when it stretches there (else `mark`)
};

// These three helpers pair a number with its kind; the number means nothing without it, as accent
// types, arrow kinds and line glyphs are numbered separately.
constexpr accent_mark accent(int32_t type) { return {accent_mark_kind::accent, type}; }
constexpr accent_mark arrow(int32_t kind) { return {accent_mark_kind::arrow, kind}; }
constexpr accent_mark line(int32_t glyph) { return {accent_mark_kind::line, glyph}; }

constexpr int32_t k_bar = 2, k_vec = 3, k_tilde = 4, k_dot = 8, k_ddot = 9, k_dddot = 10, k_check = 11, k_hat = 12,
                  k_breve = 13, k_acute = 14, k_grave = 15,
                  k_ring = 21;  // the degree sign set above
// The first three are arrow kinds, the last three glyphs for line marks.
constexpr int32_t k_left_arrow = 29, k_right_arrow = 30, k_both_arrow = 31, k_horizontal_line = 23,
                  k_wide_tilde = 41, k_wide_hat = 42;

// Combining forms, their spacing forms, and the arrows and bars an accent is
// drawn with.
// clang-format off
constexpr accent_row k_rows[] = {
    {0x0300, false, accent(k_grave)}, {0x0060, false, accent(k_grave)}, {0x02CB, false, accent(k_grave)},
    {0x0301, false, accent(k_acute)}, {0x00B4, false, accent(k_acute)}, {0x02CA, false, accent(k_acute)},
    {0x0302, false, accent(k_hat), line(k_wide_hat)}, {0x02C6, false, accent(k_hat), line(k_wide_hat)},
    {0x005E, false, accent(k_hat), line(k_wide_hat)},
    {0x0303, false, accent(k_tilde), line(k_wide_tilde)}, {0x02DC, false, accent(k_tilde), line(k_wide_tilde)},
    {0x007E, false, accent(k_tilde), line(k_wide_tilde)},
    {0x0304, false, accent(k_bar), line(k_horizontal_line)}, {0x0305, false, accent(k_bar), line(k_horizontal_line)},
    {0x00AF, false, accent(k_bar), line(k_horizontal_line)}, {0x02C9, false, accent(k_bar), line(k_horizontal_line)},
    {0x203E, false, accent(k_bar), line(k_horizontal_line)},
    {0x0306, false, accent(k_breve)}, {0x02D8, false, accent(k_breve)},
    {0x0307, false, accent(k_dot)},   {0x02D9, false, accent(k_dot)},
    {0x0308, false, accent(k_ddot)},  {0x00A8, false, accent(k_ddot)},  {0x20DB, false, accent(k_dddot)},
    {0x030A, false, accent(k_ring)},  {0x02DA, false, accent(k_ring)},
    {0x030C, false, accent(k_check)}, {0x02C7, false, accent(k_check)},
    {0x20D7, false, accent(k_vec), arrow(k_right_arrow)}, {0x2192, false, accent(k_vec), arrow(k_right_arrow)},
    {0x20D6, false, arrow(k_left_arrow)}, {0x2190, false, arrow(k_left_arrow)},
    {0x20E1, false, arrow(k_both_arrow)}, {0x2194, false, arrow(k_both_arrow)},
    {0x0332, true, line(k_horizontal_line)}, {0x0331, true, line(k_horizontal_line)},
    {0x005F, true, line(k_horizontal_line)}, {0x00AF, true, line(k_horizontal_line)},
    {0x203E, true, line(k_horizontal_line)},
    {0x20EE, true, arrow(k_left_arrow)},  {0x2190, true, arrow(k_left_arrow)},
    {0x20EF, true, arrow(k_right_arrow)}, {0x2192, true, arrow(k_right_arrow)},
    {0x034D, true, arrow(k_both_arrow)},  {0x2194, true, arrow(k_both_arrow)},
};
// clang-format on

}  // namespace

accent_mark accent_mark_of(int32_t code, bool under, bool wide_base) {
  for (const accent_row& row : k_rows) {
    // The side must match too, since codes such as 0x00AF and 0x2192 have a row for each side. A
    // second row with the same code and side would never be reached.
    if (row.code != code || row.under != under) continue;
    // A row without a wide mark keeps its ordinary one: 0x0301 gives accent 14 over any base.
    return wide_base && row.wide.kind != accent_mark_kind::none ? row.wide : row.mark;
  }
  // No row matched: the default mark has kind none and value -1, so callers should test the kind
  // first.
  return {};
}

