#pragma once
// Glyph codes of the program's own Greek faces converted into the codes of
// other faces: a Greek-styled symbol shown in a face that is not one of ours
// ("VQ...Greek...") is measured and drawn with the remapped code. Every code
// not listed maps to itself.
#include <array>
#include <cstdint>

namespace greek_remap_detail {

struct remap_row {
  uint8_t from;
  uint16_t to;
};

// clang-format off
inline constexpr remap_row k_rows[] = {
    {67, 71},  {70, 90},  {71, 72},  {72, 81},  {74, 75},  {75, 76},  {76, 77},  {77, 78},
    {78, 88},  {81, 82},  {82, 83},  {83, 84},  {84, 85},  {85, 70},  {86, 67},  {87, 89},
    {88, 87},  {89, 161}, {90, 85},  {91, 98},  {92, 107}, {93, 121}, {99, 103}, {102, 101},
    {103, 122}, {105, 113}, {106, 74}, {107, 105}, {108, 107}, {109, 108}, {110, 109},
    {111, 110}, {112, 120}, {113, 111}, {114, 112}, {115, 118}, {116, 114}, {117, 182},
    {118, 115}, {119, 86}, {120, 116}, {121, 117}, {122, 102}, {123, 106}, {124, 99},
    {125, 121}, {126, 119},
};
// clang-format on

constexpr std::array<uint16_t, 256> build() {
  std::array<uint16_t, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint16_t>(i);
  for (const remap_row& r : k_rows) table[r.from] = r.to;
  return table;
}

}  // namespace greek_remap_detail

// 256 entries indexed by a symbol's glyph code.
inline constexpr std::array<uint16_t, 256> greek_code_remap = greek_remap_detail::build();

// The remapped code; codes of 256 and above are returned unchanged.
constexpr uint16_t remap_greek_code(uint16_t code) {
  return code < 256 ? greek_code_remap[code] : code;
}
