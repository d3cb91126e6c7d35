#pragma once
// One copy of the typographic settings the Define Style sheet edits: what a document
// holds (styles, sizes, spacings, font names, gap table, sum and integral shapes,
// arrowheads) plus the two space-bar codes, which live in the user settings. The sheet
// keeps two of them: the backup taken when it opens, and the working copy its pages
// are read into.
#include <array>
#include <cstdint>

#include "core/model/ceqn.h"

struct ceqn_style_sheet;

struct style_sheet_settings {
  std::array<ceqn_style, k_style_count> styles;
  std::array<cunit, k_size_count> sizes;
  std::array<cunit, k_spacing_count> spacings;
  std::array<mystring, k_font_name_count> font_names;
  std::int32_t gaps[k_gap_rows][k_gap_columns] = {};
  std::int32_t sum_shape = 2;       // 1..4
  std::int32_t integral_shape = 1;  // 1..3
  std::int16_t space_code = 5;        // inserted by the space bar
  std::int16_t shift_space_code = 6;  // inserted by Shift + space bar
  ceqn_glyph left_arrowhead;
  ceqn_glyph right_arrowhead;

  // Everything from the document, the space-bar codes from the user settings.
  void take_from(const ceqn& doc);
  // The whole copy back: the document's settings, gap table included, and the
  // space-bar codes into the user settings (the profile is not written).
  void restore_to(ceqn& doc) const;
  // What the undoable action installs: sizes, styles, spacings and gap table (faces
  // beyond bold and italic dropped, lengths of no known unit or value made 0).
  ceqn_style_sheet undoable_part() const;
  // Spacings, styles, sizes, font names and the two shapes (no gaps, no arrowheads).
  void write_typography_to(ceqn& doc) const;
};
