#pragma once
// The rows of the Define Size page: the document's 11 size entries, in screen order,
// each with its controls and its picture; the full size is the one row whose unit list
// has no "%".
#include <array>
#include <cstdint>

struct size_row {
  const char* label;
  std::int32_t field;
  std::int32_t list;
  std::int32_t size_index;  // entry of the document's size table
  std::int32_t picture_no;  // 1..11
};

// clang-format off
inline constexpr std::array<size_row, 11> k_size_rows{{
    {"Full size", 1020, 1032, 0, 1},
    {"Subscript size", 1027, 1033, 1, 2},
    {"Sub-subscript size", 1028, 1034, 2, 3},
    {"Symbol size", 1029, 1035, 3, 4},
    {"Sub-symbol size", 1030, 1036, 4, 5},
    {"Subsub-Subscript", 1031, 1047, 10, 6},
    {"User 1 size", 1037, 1039, 5, 7},
    {"User 2 size", 1038, 1040, 6, 8},
    {"User 3 size", 1021, 1041, 7, 9},
    {"Integral Symbol", 1022, 1139, 8, 10},
    {"Integral Sub-Symbol", 1023, 1140, 9, 11},
}};
// clang-format on

// The separate-integral-size switch, and the two rows it enables.
inline constexpr std::int32_t k_separate_integral_check = 1370;
inline constexpr std::int32_t k_first_integral_row = 9;
