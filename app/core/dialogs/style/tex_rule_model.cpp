/*
 * Edits the spacing cells of a document's gap table from list positions and check boxes. open
 * copies the table into the mirrored state; after that the choose and set calls update that state
 * and write the matching cell at once, so there is no separate apply step. Cell codes and list
 * positions are converted by space_code_to_index and space_index_to_code.
 */
#include "app/core/dialogs/style/tex_rule_model.h"

#include "core/model/ceqn.h"
#include "core/services/space_kinds.h"

namespace {
constexpr std::int32_t k_plain_parts = 9;
constexpr std::int32_t k_all_parts = 11;
constexpr std::int32_t k_function_row = 11;
constexpr std::int32_t k_options_column = 10;
}  // namespace

bool tex_rule_model::open() {
  if (!doc_) return false;
  part_count_ = (doc_->gap_table[k_function_row][k_options_column] & option_letter_digit) ? k_all_parts : k_plain_parts;
  left_ = 0;
  right_ = 0;
  show_cells();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i] = (doc_->gap_table[k_function_row][k_options_column] & k_tex_rule_options[i].bit) != 0;
  }
  return true;
}

void tex_rule_model::show_cells() {
  between_ = index_of_cell(0, 0);
  function_around_ = index_of_cell(k_function_row, 0);
  function_inside_ = index_of_cell(k_function_row, 1);
}

std::int32_t tex_rule_model::index_of_cell(std::int32_t row, std::int32_t column) const {
  // The list shows the code of the cell's low 16 bits, without its negative mark.
  return space_code_to_index(doc_->gap_table[row][column] & 0x7FFF);
}

bool tex_rule_model::parts_chosen() const {
  // The part positions index the gap table directly, so this must hold before any access through
  // left_ and right_, either of which may be -1.
  return doc_ && left_ >= 0 && right_ >= 0 && left_ < k_gap_rows && right_ < k_gap_columns;
}

void tex_rule_model::choose_part(bool left, std::int32_t position) {
  if (position < 0 || position >= part_count_) return;
  (left ? left_ : right_) = position;
  picture_ = position + 1;
  // While the other list has no selection, between_ keeps its previous value.
  if (parts_chosen()) between_ = index_of_cell(left_, right_);
}

void tex_rule_model::choose_between(std::int32_t position) {
  between_ = position;
  if (parts_chosen()) doc_->gap_table[left_][right_] = space_index_to_code(position);
}

void tex_rule_model::choose_function_space(bool inside, std::int32_t position) {
  (inside ? function_inside_ : function_around_) = position;
  if (doc_) doc_->gap_table[k_function_row][inside ? 1 : 0] = space_index_to_code(position);
}

void tex_rule_model::set_option(std::int32_t option, bool on) {
  if (!doc_ || option < 0 || option >= static_cast<std::int32_t>(options_.size())) return;
  options_[static_cast<std::size_t>(option)] = on;
  const std::int32_t bit = k_tex_rule_options[static_cast<std::size_t>(option)].bit;
  if (bit == option_letter_digit) {
    // The two classes of letters and digits leave the part lists, and come back when on.
    part_count_ = on ? k_all_parts : k_plain_parts;
    // With part 9 or 10 selected, switching off gives a count of 9 and the selection becomes -1;
    // choose_between then writes no cell until both parts are chosen again.
    if (left_ >= part_count_) left_ = -1;
    if (right_ >= part_count_) right_ = -1;
  }
  std::int32_t& bits = doc_->gap_table[k_function_row][k_options_column];
  // Only this option's bit changes: 6 with bit 2 switched off becomes 4.
  bits = on ? (bits | bit) : (bits & ~bit);
}

void tex_rule_model::refill(std::int32_t option_bits) {
  if (!doc_) return;
  left_ = 0;
  right_ = 0;
  show_cells();
  for (std::size_t i = 0; i < options_.size(); ++i) options_[i] = (option_bits & k_tex_rule_options[i].bit) != 0;
}
