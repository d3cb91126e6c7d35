/*
 * Inserts a matrix at the caret by one of three routes chosen from the item number: straight from
 * the size table, after a dialog preset with the table's size, or with dots added to some cells.
 * The dotted route inserts the plain matrix first, finds it again through the result, and fills
 * its cells directly, so matrix and dots share one undo record.
 */
#include "editor/cdo_matrix.h"

#include <optional>
#include <span>

#include "core/model/ceq.h"
#include "editor/edit_dialogs.h"
#include "editor/ceqn_editor.h"
#include "editor/palette_item_helpers.h"
#include "elements/celem_char.h"
#include "elements/templates/ctempl.h"
#include "elements/templates/ctempl_matrix.h"
#include "elements/templates/matrix_dialog_settings.h"

namespace {

struct grid {
  int32_t columns;
  int32_t rows;
};

// Items 0-8 insert these, items 9-11 preset the dialog with the last three,
// items 12-14 add dots to 3 x 1, 1 x 3 and 3 x 3.
// clang-format off
constexpr grid k_grids[] = {
    {2, 1}, {1, 2}, {2, 2}, {3, 1}, {1, 3}, {3, 3}, {4, 1}, {1, 4}, {4, 4},
    {4, 1}, {1, 4}, {4, 4},
    {3, 1}, {1, 3}, {3, 3},
};
// clang-format on

constexpr int32_t k_dialog_first = 9;
constexpr int32_t k_dotted_first = 12;

constexpr int32_t k_cdots = 130;
constexpr int32_t k_vdots = 517;
constexpr int32_t k_ddots = 162;

// Column and row count from zero: {2, 1, k_vdots} goes in the third column, second row.
struct dot {
  int32_t column;
  int32_t row;
  int32_t symbol;
};

// clang-format off
constexpr dot k_row_dots[] = {{1, 0, k_cdots}};
constexpr dot k_column_dots[] = {{0, 1, k_vdots}};
constexpr dot k_square_dots[] = {
    {1, 0, k_cdots},
    {0, 1, k_vdots}, {1, 1, k_ddots}, {2, 1, k_vdots},
    {1, 2, k_cdots},
};
// clang-format on

bool insert_dotted(ceqn_editor& ed, ceqn_do_result& r, const grid& g, std::span<const dot> dots) {
  // Pending attribute changes must be applied before the size level is read, and the level is read
  // before the insertion can move the caret.
  if (ed.attributes_dirty) ed.update_current_attributes();
  // Dots take the level at the caret, not a script level.
  const int32_t level = ed.cur_size_level;
  if (!ctempl_matrix::insert_at_cursor(ed, r, g.columns, g.rows, 1, 0)) return false;
  ceq* matrix = recorded_template(r);
  for (const dot& d : dots) {
    // The matrix holds columns and each column holds its cells, so the column index comes first.
    ceq* cell = ctempl::child_at(ctempl::child_at(matrix, d.column), d.row);
    ceq* n = cell ? make_extra_char(ed, celem_char::symbol, d.symbol, 0, level) : nullptr;
    if (!n) {
      // The matrix must not stay without its undo record.
      take_back(ed, r);
      return false;
    }
    append_to_box(cell, n);
  }
  return true;
}

}  // namespace

bool cdo_matrix::run_item(ceqn_do_result& result, int32_t item) {
  ceqn_editor& ed = *editor;
  // The table is read before the item is tested, so item must be 0 to 14.
  const grid& g = k_grids[item];
  if (item < k_dialog_first) return ctempl_matrix::insert_at_cursor(ed, result, g.columns, g.rows, 1, 0);
  if (item < k_dotted_first) {
    // Item 10 opens the dialog with 1 column and 4 rows; an empty answer inserts nothing and
    // returns false.
    const std::optional<matrix_dialog_settings> settings = get_edit_dialogs().matrix(ed, g.columns, g.rows);
    return settings && ctempl_matrix::insert_from_dialog(ed, result, *settings);
  }
  switch (item) {
    case 12: return insert_dotted(ed, result, g, k_row_dots);
    case 13: return insert_dotted(ed, result, g, k_column_dots);
    default: return insert_dotted(ed, result, g, k_square_dots);
  }
}
