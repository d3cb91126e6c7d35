// The gap lookup: the space type between two spacing classes at a size level.
#include "core/model/ceqn.h"

namespace {

// Levels 0..7 may switch their gaps off through cells (11, 2)..(11, 9); the
// other levels have no such cell and always keep their gaps.
constexpr int32_t k_switched_levels = 8;
constexpr int32_t k_switch_first_column = 2;

bool in_table(int32_t row, int32_t column) {
  return row >= 0 && row < k_gap_rows && column >= 0 && column < k_gap_columns;
}

}  // namespace

int32_t ceqn::get_gap(const ceqn* doc, int32_t left_class, int32_t right_class, int32_t level) {
  if (!doc) return 0;
  if (level >= 0 && level < k_switched_levels &&
      doc->gap_table[11][k_switch_first_column + level] == 1) {
    return 0;
  }
  if (!(doc->get_option_bits() & option_letter_digit)) {
    if (left_class == 9 || left_class == 10) left_class = 0;
    if (right_class == 9 || right_class == 10) right_class = 0;
  }
  if (!in_table(left_class, right_class)) return 0;
  return doc->gap_table[left_class][right_class];
}
