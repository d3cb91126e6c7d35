#pragma once
// The choices of the fence dialogs without their windows: the 26 fence symbols of
// each side (entry 25 is "none"), the Fence Types dialog's side selection with its
// mirror rule, and the texts of the Adjust Fence Height dialog.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int32_t k_fence_entries = 26;
inline constexpr std::int32_t k_fence_none = 25;

// The stretchy-glyph subtype of entry i (-1 for "none" and outside 0..25).
std::int16_t fence_glyph_of_entry(std::int32_t entry);
// The entry of a glyph subtype; "none" for any subtype not in the table.
std::int32_t fence_entry_of_glyph(std::int32_t subtype);
// The entry the other side takes when "Symmetrical" is on: the bars stay, opening
// symbols give their closing partners and the other way round.
std::int32_t mirrored_fence_entry(std::int32_t entry);

// Which symbol each side of the Fence Types dialog holds, and how a click changes
// them.
struct fence_sides {
  std::int32_t left = 0;    // entry of the left symbol
  std::int32_t right = 13;  // entry of the right symbol
  bool symmetrical = true;
  bool change_current = false;  // "Change the current Fence"

  void click_left(std::int32_t entry);
  void click_right(std::int32_t entry);
};

// Text typed into a digits-only edit box: every other character removed, "0" when
// nothing is left; `caret` (in characters) moves back by the characters removed
// before it. With `leading_minus` a "-" in front of the digits stays too.
std::string keep_digits(std::string_view text, std::int32_t& caret, bool leading_minus = false);

// "Adjusted Height on each end:" and "Total Fence Height:" for a height level and an
// incremental unit, both shown in `display_unit`; `content_points` is the fence
// content's height (0: the document's full size `full_points`).
class ceq;
class ceqn;

// The height of a fence's content in points, as its last layout left it; 0
// without a fence or content.
float fence_content_points(const ceqn& doc, const ceq* fence);

struct fence_height_texts {
  std::string each_end;
  std::string total;
};
fence_height_texts fence_height_text(std::int32_t level, std::int32_t unit_code, float unit_value,
                                     std::int32_t display_unit, float content_points, float full_points);
