/*
 * Copies the sheet's settings between a document, the user settings and the undoable style sheet.
 * take_from fills the members that write_typography_to, restore_to and undoable_part read, so it
 * has to run before them unless the members are set some other way. The two space codes live in
 * the user settings, everything else in the document.
 */
#include "app/core/dialogs/style/style_sheet_settings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/services/user_settings.h"
#include "editor/ceqn_style_sheet.h"

void style_sheet_settings::take_from(const ceqn& doc) {
  std::copy(std::begin(doc.styles), std::end(doc.styles), styles.begin());
  std::copy(std::begin(doc.sizes), std::end(doc.sizes), sizes.begin());
  std::copy(std::begin(doc.spacings), std::end(doc.spacings), spacings.begin());
  std::copy(std::begin(doc.font_names), std::end(doc.font_names), font_names.begin());
  for (std::int32_t r = 0; r < k_gap_rows; ++r) std::copy(doc.gap_table[r], doc.gap_table[r] + k_gap_columns, gaps[r]);
  sum_shape = doc.sum_variant;
  integral_shape = doc.integral_variant;
  const user_settings& settings = get_user_settings();
  space_code = static_cast<std::int16_t>(settings.Space2);
  shift_space_code = static_cast<std::int16_t>(settings.SpaceShift);
  left_arrowhead = doc.left_arrowhead;
  right_arrowhead = doc.right_arrowhead;
}

// Leaves the gap table, arrowheads and space codes alone; restore_to adds those.
void style_sheet_settings::write_typography_to(ceqn& doc) const {
  std::copy(spacings.begin(), spacings.end(), doc.spacings);
  std::copy(styles.begin(), styles.end(), doc.styles);
  std::copy(sizes.begin(), sizes.end(), doc.sizes);
  std::copy(font_names.begin(), font_names.end(), doc.font_names);
  doc.set_sum_variant(sum_shape);
  doc.set_integral_variant(integral_shape);
}

void style_sheet_settings::restore_to(ceqn& doc) const {
  write_typography_to(doc);
  for (std::int32_t r = 0; r < k_gap_rows; ++r) std::copy(gaps[r], gaps[r] + k_gap_columns, doc.gap_table[r]);
  doc.left_arrowhead = left_arrowhead;
  doc.right_arrowhead = right_arrowhead;
  // These codes are not part of the document, so restoring one document also resets them in the
  // shared user settings.
  user_settings& settings = get_user_settings();
  settings.Space2 = space_code;
  settings.SpaceShift = shift_space_code;
}

namespace {

// The undoable step refuses a sheet with a face beyond bold and italic or a length
// without a known unit or value; a document read from a file may hold such entries.
ceqn_style accepted(ceqn_style s) {
  // Drops other face bits and keeps the style: a face of 7 becomes 3, bold plus italic.
  s.face &= ceqn_style::bold | ceqn_style::italic;
  return s;
}

cunit accepted(const cunit& u) {
  // A bad length is replaced as a whole by a unitless zero, since neither half means anything
  // alone.
  if (u.unit < cunit::none || u.unit > cunit::picas || !std::isfinite(u.value)) return cunit(cunit::none, 0.0f);
  return u;
}

}  // namespace

ceqn_style_sheet style_sheet_settings::undoable_part() const {
  ceqn_style_sheet sheet;
  for (const cunit& u : sizes) sheet.sizes.push_back(accepted(u));
  for (const ceqn_style& st : styles) sheet.styles.push_back(accepted(st));
  for (const cunit& u : spacings) sheet.spacings.push_back(accepted(u));
  // Gaps are flattened row by row, so row r, column c lands at r * k_gap_columns + c.
  for (std::int32_t r = 0; r < k_gap_rows; ++r) sheet.gaps.insert(sheet.gaps.end(), gaps[r], gaps[r] + k_gap_columns);
  return sheet;
}
