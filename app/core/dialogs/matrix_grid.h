#pragma once
// The matrix dialog without its window: the settings it hands to the matrix factory,
// the picture's geometry (a 165-pixel square at (7, 7)), the hit rectangles of the
// separator slots, and marking and dragging separator lines with the mouse.
#include <cstdint>
#include <optional>
#include <string>

#include "elements/templates/matrix_dialog_settings.h"

class ceq;

struct grid_rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool contains(std::int32_t x, std::int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A typed row or column count, corrected: 32 or more becomes 31; 0 or less shows
// "Input the value 1~31" and becomes 4. `text` is what the edit box shows then.
struct matrix_count_entry {
  std::int32_t value = 4;
  std::optional<std::string> text;  // set when the edit box is to be rewritten
  bool show_message = false;
};
matrix_count_entry correct_matrix_count(long typed);
inline constexpr const char* k_matrix_count_message = "Input the value 1~31";

class matrix_grid {
 public:
  static constexpr std::int32_t k_square = 165;
  static constexpr std::int32_t k_origin = 7;
  static constexpr std::int32_t k_max = 31;

  matrix_grid(std::int32_t columns, std::int32_t rows);
  // Counts, alignments, flags and lines of a matrix node.
  void load_from_matrix(const ceq* matrix);

  void set_columns(std::int32_t columns);
  void set_rows(std::int32_t rows);
  const matrix_dialog_settings& settings() const { return s_; }
  matrix_dialog_settings& settings() { return s_; }

  // Geometry in the view's pixels.
  std::int32_t cell_width() const { return cell_w_; }
  std::int32_t cell_height() const { return cell_h_; }
  std::int32_t column_gap() const { return gap_x_; }
  std::int32_t row_gap() const { return gap_y_; }
  std::int32_t grid_left() const { return left_; }
  std::int32_t grid_top() const { return top_; }
  grid_rect cell(std::int32_t column, std::int32_t row) const;
  grid_rect row_slot(std::int32_t k) const;
  grid_rect column_slot(std::int32_t k) const;
  // A marked line's span, from the middle of the gap before its first cell to the
  // middle of the gap after its last; nothing when unmarked or starting outside the grid.
  std::optional<grid_rect> row_line(std::int32_t k) const;
  std::optional<grid_rect> column_line(std::int32_t k) const;

  // The mouse; each answers whether the picture must be drawn again.
  bool press(std::int32_t x, std::int32_t y);
  bool drag(std::int32_t x, std::int32_t y);
  void release() { dragging_ = false; }
  bool dragging() const { return dragging_; }

 private:
  void compute_geometry();
  std::int32_t column_at(std::int32_t x) const;
  std::int32_t row_at(std::int32_t y) const;
  void clear_lines();

  matrix_dialog_settings s_;
  std::int32_t cell_w_ = 0, cell_h_ = 0, gap_x_ = 0, gap_y_ = 0, left_ = 0, top_ = 0;
  bool dragging_ = false;
  bool dragging_row_ = false;
  std::int32_t drag_slot_ = 0;
};
