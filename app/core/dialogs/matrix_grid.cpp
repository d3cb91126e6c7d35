/*
 * Holds the matrix dialog's settings and keeps the picture's geometry in step with them. Each
 * change of the counts through the constructor, load_from_matrix or the setters recomputes cell
 * sizes, gaps and the grid's corner, and the rectangles and hit tests are derived from those. A
 * press in a gap either removes a separator line or starts one, drag then moves its far end, and
 * release ends the drag. Rules are stored in cell indices, not pixels, so they outlast a change of
 * geometry.
 */
#include "app/core/dialogs/matrix_grid.h"

#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/cinfo_matrix.h"

namespace {

// Cells and gap along one side for n cells: the gap starts at 7 and shrinks by 2
// while the cells would be 1 pixel or less.
void fit(std::int32_t n, std::int32_t& cell, std::int32_t& gap) {
  // For n = 31 gap 7 gives cell -1, gap 5 gives 0 and gap 3 gives 2, where the loop stops. n must
  // be at least 1 because of the division.
  gap = 7;
  cell = (matrix_grid::k_square - gap * (n - 1)) / n;
  while (cell <= 1 && gap > 1) {
    gap -= 2;
    cell = (matrix_grid::k_square - gap * (n - 1)) / n;
  }
}

bool in_range(std::int32_t n) { return n >= 1 && n <= matrix_grid::k_max; }

}  // namespace

matrix_count_entry correct_matrix_count(long typed) {
  if (typed >= 32) return {31, "31", false};
  if (typed <= 0) return {4, "4", true};
  return {static_cast<std::int32_t>(typed), std::nullopt, false};
}

matrix_grid::matrix_grid(std::int32_t columns, std::int32_t rows) {
  s_.columns = columns;
  s_.rows = rows;
  s_.column_value = 0;
  s_.column_align = 1;
  clear_lines();
  compute_geometry();
}

void matrix_grid::clear_lines() {
  // Every slot is reset, not just those the current counts use, so that raising a count later does
  // not bring up an old line.
  for (auto* rules : {s_.row_rules, s_.column_rules}) {
    for (std::int32_t k = 0; k < matrix_dialog_settings::max_rules; ++k) rules[k] = {0, 0, k_max};
  }
}

void matrix_grid::load_from_matrix(const ceq* matrix) {
  // A null node or one that is not a matrix leaves the settings as they were. The class test is
  // also what makes the cast below valid.
  if (!matrix || !matrix->info || !matrix->info->is_a(cinfo_matrix::class_name)) return;
  const auto* info = static_cast<const cinfo_matrix*>(matrix->info);
  s_.rows = info->rows;
  s_.columns = info->columns;
  s_.column_value = info->column_value;
  s_.column_align = info->column_align;
  s_.flag_1 = info->flag_1;
  s_.flag_2 = info->flag_2;
  clear_lines();
  compute_geometry();
  // A line counts as marked only if a glyph comes back for it. The smaller bound keeps the index
  // inside the rule array when the matrix has more rows than the dialog has rules.
  for (std::int32_t i = 0; i < std::min(info->rows, matrix_dialog_settings::max_rules); ++i) {
    std::int32_t from = 0, to = 0;
    ceq* glyph = nullptr;
    info->get_row_line(i, from, to, glyph);
    if (glyph) s_.row_rules[i] = {1, from, to};
  }
  for (std::int32_t i = 0; i < std::min(info->columns, matrix_dialog_settings::max_rules); ++i) {
    std::int32_t from = 0, to = 0;
    ceq* glyph = nullptr;
    info->get_column_line(i, from, to, glyph);
    if (glyph) s_.column_rules[i] = {1, from, to};
  }
}

void matrix_grid::set_columns(std::int32_t columns) {
  // Marked lines are kept when the count shrinks: row_line clips them to the grid, and they show
  // at their old length once the count grows again.
  s_.columns = columns;
  compute_geometry();
}

void matrix_grid::set_rows(std::int32_t rows) {
  s_.rows = rows;
  compute_geometry();
}

void matrix_grid::compute_geometry() {
  const std::int32_t k = s_.columns, r = s_.rows;
  // A count outside 1 to 31 keeps the previous geometry, which also keeps a zero out of the
  // divisions.
  if (!in_range(k) || !in_range(r)) return;
  // The side with more cells fixes cell size and gap, and the other side's cells are stretched by
  // at most 1.5. For 4 columns and 2 rows the width is (165 - 21) / 4 = 36 and the height 54. The
  // 50 pixels left over vertically are halved, so top_ is 7 + 25 = 32. The stretch never exceeds
  // the ratio of the counts, so the grid still fits the square.
  if (k > r) {
    fit(k, cell_w_, gap_x_);
    cell_h_ = static_cast<std::int32_t>(cell_w_ * std::min(double(k) / r, 1.5));
    gap_y_ = gap_x_;
  } else if (k < r) {
    fit(r, cell_h_, gap_y_);
    cell_w_ = static_cast<std::int32_t>(cell_h_ * std::min(double(r) / k, 1.5));
    gap_x_ = gap_y_;
  } else {
    fit(k, cell_w_, gap_x_);
    fit(r, cell_h_, gap_y_);
  }
  left_ = k_origin + (k_square - (k - 1) * gap_x_ - k * cell_w_) / 2;
  top_ = k_origin + (k_square - (r - 1) * gap_y_ - r * cell_h_) / 2;
}

grid_rect matrix_grid::cell(std::int32_t column, std::int32_t row) const {
  const std::int32_t x = left_ + column * (cell_w_ + gap_x_);
  const std::int32_t y = top_ + row * (cell_h_ + gap_y_);
  return {x, y, x + cell_w_, y + cell_h_};
}

grid_rect matrix_grid::row_slot(std::int32_t k) const {
  const std::int32_t right = left_ + s_.columns * (cell_w_ + gap_x_) - gap_x_;
  // Slot k is the gap below row k, so the last row's slot lies under the grid.
  const std::int32_t top = top_ + k * (cell_h_ + gap_y_) + cell_h_;
  return {left_, top, right, top + gap_y_};
}

grid_rect matrix_grid::column_slot(std::int32_t k) const {
  const std::int32_t bottom = top_ + s_.rows * (cell_h_ + gap_y_) - gap_y_;
  const std::int32_t left = left_ + k * (cell_w_ + gap_x_) + cell_w_;
  return {left, top_, left + gap_x_, bottom};
}

std::optional<grid_rect> matrix_grid::row_line(std::int32_t k) const {
  const matrix_dialog_rule& rule = s_.row_rules[k];
  // A line dragged backwards has `to` before `from`, so the ends are sorted first. With 4 columns
  // (cell 36, gap 7, left_ 7), from 2 and to 1 give first 1 and last 3, a line from x = 47 to x =
  // 132.
  const std::int32_t first = std::min(rule.from, rule.to);
  if (!rule.present || first >= s_.columns || first < 0) return std::nullopt;
  const std::int32_t last = std::min(std::max(rule.from, rule.to) + 1, s_.columns);
  const grid_rect slot = row_slot(k);
  const std::int32_t y = slot.top + gap_y_ / 2;
  const std::int32_t x0 = left_ + first * (cell_w_ + gap_x_) - gap_x_ / 2;
  const std::int32_t x1 = left_ + last * (cell_w_ + gap_x_) - gap_x_ + gap_x_ / 2;
  return grid_rect{x0, y, x1, y + 1};
}

std::optional<grid_rect> matrix_grid::column_line(std::int32_t k) const {
  const matrix_dialog_rule& rule = s_.column_rules[k];
  const std::int32_t first = std::min(rule.from, rule.to);
  if (!rule.present || first >= s_.rows || first < 0) return std::nullopt;
  // `last` is one past the final cell and is clipped to the row count, so a line reaching beyond
  // the grid ends at its lower edge.
  const std::int32_t last = std::min(std::max(rule.from, rule.to) + 1, s_.rows);
  const grid_rect slot = column_slot(k);
  const std::int32_t x = slot.left + gap_x_ / 2;
  const std::int32_t y0 = top_ + first * (cell_h_ + gap_y_) - gap_y_ / 2;
  const std::int32_t y1 = top_ + last * (cell_h_ + gap_y_) - gap_y_ + gap_y_ / 2;
  return grid_rect{x, y0, x + 1, y1};
}

// A column owns the gap to its right; left of the first gap's right edge is 0,
// right of the last one is the last column.
std::int32_t matrix_grid::column_at(std::int32_t x) const {
  for (std::int32_t c = 0; c < s_.columns - 1; ++c) {
    if (x < left_ + (c + 1) * (cell_w_ + gap_x_)) return c;
  }
  return s_.columns - 1;
}

// Positions above or below the grid give the first or last row, so a drag that leaves the picture
// still yields a valid cell.
std::int32_t matrix_grid::row_at(std::int32_t y) const {
  for (std::int32_t r = 0; r < s_.rows - 1; ++r) {
    if (y < top_ + (r + 1) * (cell_h_ + gap_y_)) return r;
  }
  return s_.rows - 1;
}

bool matrix_grid::press(std::int32_t x, std::int32_t y) {
  const grid_rect square{k_origin, k_origin, k_origin + k_square, k_origin + k_square};
  if (!square.contains(x, y) || !in_range(s_.rows) || !in_range(s_.columns)) return false;
  const auto mark = [&](matrix_dialog_rule& rule, std::int32_t count, std::int32_t at, bool row, std::int32_t k) {
    // A press on a visible line removes it and starts no drag. A line that begins outside the grid
    // is not drawn, so the press treats its slot as empty and starts a new line there.
    if (rule.present && std::min(rule.from, rule.to) < count) {
      rule.present = 0;
      return true;
    }
    rule = {1, at, at};
    dragging_ = true;
    dragging_row_ = row;
    drag_slot_ = k;
    return true;
  };
  // Row and column slots overlap where the gaps cross. Rows are tested first, so a press on a
  // crossing goes to the row line.
  for (std::int32_t k = 0; k < s_.rows; ++k) {
    if (row_slot(k).contains(x, y)) return mark(s_.row_rules[k], s_.columns, column_at(x), true, k);
  }
  for (std::int32_t k = 0; k < s_.columns; ++k) {
    if (column_slot(k).contains(x, y)) return mark(s_.column_rules[k], s_.rows, row_at(y), false, k);
  }
  return false;
}

bool matrix_grid::drag(std::int32_t x, std::int32_t y) {
  if (!dragging_) return false;
  // Only `to` follows the mouse; `from` stays at the pressed cell. Movement within the same cell
  // answers false and saves a redraw.
  matrix_dialog_rule& rule = dragging_row_ ? s_.row_rules[drag_slot_] : s_.column_rules[drag_slot_];
  const std::int32_t to = dragging_row_ ? column_at(x) : row_at(y);
  if (to == rule.to) return false;
  rule.to = to;
  return true;
}
