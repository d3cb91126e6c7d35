#pragma once
// The TeX spacing rule page without its window. It edits the document's gap table
// directly: the space between a left part and a right part (by their spacing classes),
// the spaces around and inside function names (row 11), and three option bits of cell
// (11, 10). The window mirrors the state below into its lists and check boxes.
#include <array>
#include <cstdint>

class ceqn;

// clang-format off
inline constexpr std::array<const char*, 11> k_part_entries{
    "Ordinary character", "Large operator", "Single operator", "Binary operator", "Relation", "Opening",
    "Closing", "Punctuation", "Inner Template",
    "Alphabet character", "Numeric character",  // only while letters and digits have classes of their own
};
// clang-format on
inline constexpr std::int32_t k_left_part_list = 1032;
inline constexpr std::int32_t k_right_part_list = 1033;
inline constexpr std::int32_t k_between_list = 1034;
inline constexpr std::int32_t k_function_around_list = 1035;
inline constexpr std::int32_t k_function_inside_list = 1036;
// The option check boxes and their bits in cell (11, 10).
struct tex_rule_option {
  std::int32_t control;
  std::int32_t bit;
  const char* text;
};
inline constexpr std::array<tex_rule_option, 3> k_tex_rule_options{{
    {1370, 2, "Separate Alpha and Numberic from Ordinary"},
    {1371, 4, "Treat Comma(,) as a Decimal Separator"},
    {1372, 8, "Do not apply in Sub/Superscript box"},
}};

class tex_rule_model {
 public:
  explicit tex_rule_model(ceqn* doc) : doc_(doc) {}

  // Reads the document; false (and the lists empty) without one.
  bool open();
  // A part list's selection changed (left: true for list 1032).
  void choose_part(bool left, std::int32_t position);
  void choose_between(std::int32_t position);
  // List 1035 (around function names, cell (11, 0)) or 1036 (inside them, cell (11, 1)).
  void choose_function_space(bool inside, std::int32_t position);
  // A click that left option `option` (0..2) on or off.
  void set_option(std::int32_t option, bool on);
  // The sheet's refills: parts on their first entries, the lists from the document's
  // cells, the check boxes from the source's option bits (their click rules not run).
  void refill(std::int32_t option_bits);

  std::int32_t part_count() const { return part_count_; }
  std::int32_t left() const { return left_; }
  std::int32_t right() const { return right_; }
  std::int32_t between() const { return between_; }
  std::int32_t function_around() const { return function_around_; }
  std::int32_t function_inside() const { return function_inside_; }
  bool option(std::int32_t i) const { return options_[static_cast<std::size_t>(i)]; }
  // 1..11: picture k shows part class k - 1.
  std::int32_t picture() const { return picture_; }

 private:
  bool parts_chosen() const;
  std::int32_t index_of_cell(std::int32_t row, std::int32_t column) const;
  void show_cells();

  ceqn* doc_;
  std::int32_t part_count_ = 0;
  std::int32_t left_ = -1;
  std::int32_t right_ = -1;
  std::int32_t between_ = -1;
  std::int32_t function_around_ = -1;
  std::int32_t function_inside_ = -1;
  std::array<bool, 3> options_{};
  std::int32_t picture_ = 1;
};
