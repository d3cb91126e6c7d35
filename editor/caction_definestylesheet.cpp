/*
 * Installs a style sheet by exchanging it, entry by entry, with the editor's. do_action checks the
 * sheet, copies it into sheet_ and calls swap, after which sheet_ holds what the editor had. Undo
 * and redo therefore need nothing but the same swap.
 */
#include "editor/caction_definestylesheet.h"

#include <cmath>
#include <utility>

#include "core/model/ceqn.h"
#include "editor/ceqn_editor.h"

namespace {

// Infinite and NaN values are refused as well as units outside the range.
bool valid_length(const cunit& u) { return u.unit >= cunit::none && u.unit <= cunit::picas && std::isfinite(u.value); }

bool valid_face(const ceqn_style& s) { return s.face >= 0 && s.face <= (ceqn_style::bold | ceqn_style::italic); }

}  // namespace

bool caction_definestylesheet::is_complete(const ceqn_style_sheet& s) {
  // The counts are exact because swap indexes all four lists up to these constants without
  // checking again.
  if (s.sizes.size() != k_size_count || s.styles.size() != k_style_count ||
      s.spacings.size() != k_spacing_count || s.gaps.size() != k_gap_rows * k_gap_columns) {
    return false;
  }
  for (const cunit& u : s.sizes) {
    if (!valid_length(u)) return false;
  }
  for (const cunit& u : s.spacings) {
    if (!valid_length(u)) return false;
  }
  for (const ceqn_style& st : s.styles) {
    if (!valid_face(st)) return false;
  }
  return true;
}

bool caction_definestylesheet::do_action(const ceqn_style_sheet& sheet) {
  if (state != action_new || !editor) return false;
  // All or nothing: a half-installed sheet would leave the document mixed.
  if (!is_complete(sheet)) return false;
  sheet_ = sheet;
  swap();
  state = action_done;
  return true;
}

void caction_definestylesheet::swap() {
  ceqn_editor& ed = *editor;
  for (int32_t i = 0; i < k_size_count; ++i) std::swap(ed.sizes[i], sheet_.sizes[i]);
  for (int32_t i = 0; i < k_style_count; ++i) std::swap(ed.styles[i], sheet_.styles[i]);
  for (int32_t i = 0; i < k_spacing_count; ++i) std::swap(ed.spacings[i], sheet_.spacings[i]);
  for (int32_t r = 0; r < k_gap_rows; ++r) {
    // The kept gaps lie row by row: row 2, column 3 is at 2 * k_gap_columns + 3.
    for (int32_t c = 0; c < k_gap_columns; ++c) std::swap(ed.gap_table[r][c], sheet_.gaps[r * k_gap_columns + c]);
  }
  ed.refresh_after_change(ceqn_editor::refresh_mark::whole_tree, nullptr, true, false);
}

bool caction_definestylesheet::undo() {
  if (!editor || state == action_new) return false;
  // Each call exchanges the sheets again, so undo and redo must alternate.
  swap();
  state = action_undone;
  return true;
}

bool caction_definestylesheet::redo() {
  if (!editor || state == action_new) return false;
  swap();
  state = action_done;
  return true;
}
