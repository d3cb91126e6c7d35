#pragma once
// The Define Style page without its window: the 11 style rows of each of the three box
// sizes, the font-set choice for operators and symbols, and the rules that pick the
// font list entry of a style and the font set of a document.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"

struct style_row {
  const char* label;
  std::int32_t font_list;
  std::int32_t bold;
  std::int32_t italic;
};

// clang-format off
inline constexpr std::array<style_row, 11> k_style_rows{{
    {"Math", 1032, 1370, 1371},
    {"Function", 1033, 1372, 1373},
    {"Variables", 1034, 1374, 1375},
    {"L.C. Greek", 1035, 1376, 1377},
    {"U.C. Greek", 1036, 1378, 1379},
    {"Vector", 1047, 1380, 1381},
    {"Numbers", 1039, 1382, 1384},
    {"Text", 1040, 1383, 1385},
    {"User 1", 1041, 1386, 1387},
    {"User 2", 1139, 1388, 1389},
    {"Operator + - = < >", 1140, 1390, 1391},
}};
// Box sizes of list 1270: group g edits styles 11g .. 11g + 10.
inline constexpr std::array<const char*, 3> k_box_size_entries{"Normal boxes", "Sub boxes", "Sub-Sub boxes"};
// Font sets of list 1145: 0..3 the rows of the font-set table, 4 the document's own names.
inline constexpr std::array<const char*, 5> k_font_set_entries{
    "Factory Setting",
    "VQ Velmorant Fonts(Legacy setting)",
    "VQa Velmorant Fonts(Same fonts in Sub/Sub-sub boxes)",
    "VQa Velmorant Fonts( ~S & ~SS fonts in Sub/Sub-sub boxes)",
    "Document defined set of Operators & Symbols fonts",
};
// clang-format on
inline constexpr std::int32_t k_box_size_list = 1270;
inline constexpr std::int32_t k_font_set_list = 1145;
inline constexpr std::int32_t k_document_font_set = 4;
inline constexpr std::int32_t k_styles_per_group = 11;

// The style a row of a box-size group edits.
inline constexpr std::int32_t style_of(std::int32_t group, std::int32_t row) { return group * k_styles_per_group + row; }

// The first font set 0..3 whose 48 names equal these byte for byte; 4 when none does.
template <class Names>
std::int32_t matching_font_set(const Names& names);

// The entry of a font list that shows a style's face: the first, in list order
// beginning with the second entry and wrapping round to the first, whose name begins
// with the face name in any case; -1 when none does.
std::int32_t find_font_entry(const std::vector<std::string>& entries, std::string_view face);
// The entry a style's row shows: the face's own entry, else the entry of the face the
// font service draws it with (a face that is not installed, such as "Times New Roman",
// is drawn with a substitute), so that the user sees what is used; -1 when neither is
// listed. The style itself keeps its face.
std::int32_t shown_font_entry(const std::vector<std::string>& entries, std::string_view face);

// Face flags of a row's check boxes: bold 1, italic 2.
inline constexpr std::int32_t face_flags_of(bool bold, bool italic) {
  return (bold ? ceqn_style::bold : 0) | (italic ? ceqn_style::italic : 0);
}

bool font_name_equals(const mystring& name, const char* text);

template <class Names>
std::int32_t matching_font_set(const Names& names) {
  for (std::int32_t set = 0; set < 4; ++set) {
    bool all = true;
    for (std::int32_t n = 0; n < k_font_name_count && all; ++n) {
      all = font_name_equals(names[static_cast<std::size_t>(n)], ceqn_table::get_font_set_name(set, n));
    }
    if (all) return set;
  }
  return k_document_font_set;
}
