#pragma once
// The 17 spacing pages of the Define Spacing tab strip as data: each page a list of
// rows (a label, a number field and a unit list editing one of the document's 145
// spacing parameters), its screen layout with its notes, and the one extra control two
// of them carry. One page class shows any of them. Also the index that finds, for a
// parameter, the page and row that edit it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/core/dialogs/style/length_field.h"

// The control numbers of row k (1..10): number field and unit list.
inline constexpr std::int32_t k_row_field_ids[10] = {1020, 1027, 1028, 1029, 1030, 1031, 1037, 1038, 1021, 1022};
inline constexpr std::int32_t k_row_list_ids[10] = {1032, 1033, 1034, 1035, 1036, 1047, 1039, 1040, 1041, 1139};
// The hidden frame where a page draws its picture.
inline constexpr std::int32_t k_picture_frame_id = 2270;

struct spacing_row {
  std::int8_t row;  // 1..10: the control pair
  const char* label;
  std::int16_t index;  // the spacing parameter
  unit_list_kind units;
  length_check check;
  std::int16_t picture;    // the resource number of its picture
  std::int8_t picture_no;  // the picture selector the row's focus sets
};

// What a page shows, top to bottom.
struct spacing_layout_item {
  enum class kind : std::uint8_t { row, note, disabled_note, subheading, separator, extra } what;
  std::int8_t row = 0;         // for rows
  const char* text = nullptr;  // for notes and headings
};

// The extra control of a page: the check box of the scripts-after-templates page (a
// switch stored as 1 or 0) or the baseline choice of the export page (a number 1..6).
struct spacing_extra {
  enum class kind : std::uint8_t { none, check_box, choice } what = kind::none;
  std::int32_t control = 0;
  const char* label = nullptr;
  std::int16_t index = 0;
  std::int8_t first_picture_no = 0;   // the choice: picture = position + this
  std::int16_t first_picture = 0;     // its resource numbers, in order
  std::span<const char* const> entries;  // the choice's entries
};

struct spacing_page {
  const char* name;  // the name the page goes by ("CPageFence")
  std::int16_t dialog;
  const char* heading;
  std::span<const spacing_row> rows;  // row order
  std::span<const spacing_layout_item> layout;  // empty: the rows in row order
  spacing_extra extra;
  std::int8_t picture_count;
  // The template group whose first item the page's pictures show.
  std::int8_t sample_group;
};

// The 17 pages in tab order ("Fences and Vertical Bars" first); the TeX spacing rule
// page follows them on the tab strip as tab 17.
std::span<const spacing_page> spacing_pages();
inline constexpr std::int32_t k_tex_rule_tab = 17;

// Where a parameter is edited: the page (tab) and the row, or row 0 for the page's
// extra control. Nothing for the ten parameters no page edits.
struct spacing_editor {
  std::int32_t tab;
  std::int32_t row;
};
std::optional<spacing_editor> spacing_parameter_editor(std::int32_t index);
// The row of a page that edits a parameter, or null.
const spacing_row* find_spacing_row(const spacing_page& page, std::int32_t row);

// The picture resource a picture selector of the page stands for (of a row, the check
// box or an entry of the choice), 0 for none. Several rows may share one.
std::int32_t picture_resource(const spacing_page& page, std::int32_t picture_no);
// What the card of a picture resource says: the labels of all it illustrates.
std::string picture_caption(const spacing_page& page, std::int32_t resource);
