#pragma once
// What the matrix dialog hands to the matrix factory: the grid, the two
// alignments, the two option bytes and the separator rules it asked for.
#include <cstdint>

struct matrix_dialog_rule {
  uint8_t present = 0;  // 1: draw this rule
  int32_t from = 0;     // first column (row rules) or row (column rules) spanned
  int32_t to = 0;       // last one spanned
};

struct matrix_dialog_settings {
  static constexpr int32_t max_rules = 32;

  int32_t rows = 1;          // 1..31 from the dialog
  int32_t columns = 1;       // 1..31 from the dialog
  int32_t column_value = 0;  // row alignment: 0 baseline, 1 top, 2 ink bottom
  int32_t column_align = 1;  // cell alignment: line-alignment mode 0..6
  uint8_t flag_1 = 0;        // "Same width for Columns"
  uint8_t flag_2 = 0;        // kept with the matrix, no effect on layout
  matrix_dialog_rule column_rules[max_rules];  // rule i: between column i and i + 1
  matrix_dialog_rule row_rules[max_rules];     // rule i: between row i and i + 1
};
