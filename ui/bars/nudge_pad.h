#pragma once
// The nudge bar's logic without a window: the nine regions of the pad, what
// each region does to the editor, and the filter of the two offset fields.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class ceqn_editor;
class ceq;

// The pad picture (enabled and disabled) is this size.
inline constexpr int k_nudge_pad_width = 59;
inline constexpr int k_nudge_pad_height = 60;
inline constexpr int k_nudge_reset_region = 4;

// The picture's top-left corner in a client area of the given size.
struct nudge_pad_offset {
  int x = 0;
  int y = 0;
};
nudge_pad_offset nudge_pad_offset_in(int client_width, int client_height);

// The first region (0..8: left-up, up, right-up, left, reset, right,
// left-down, down, right-down) holding the pixel at (x, y) of the picture;
// -1 outside all of them.
int nudge_pad_region_at(int x, int y);

// Runs a region's moves on the editor: the corners move in two steps (two
// undo steps), the centre sets the offset to (0, 0). False for an index out
// of range.
bool run_nudge_region(ceqn_editor& editor, int region);

// An offset field after the user changed it: digits stay, a '-' only before
// the first digit kept, everything else goes. Nothing when nothing was
// dropped; otherwise the new text ("0" when nothing stayed) and the caret
// (kept characters before the old caret; the end when it was at the end).
struct filtered_field {
  std::string text;
  std::size_t caret = 0;
};
inline constexpr std::size_t k_nudge_field_scan_limit = 63;
std::optional<filtered_field> filter_nudge_field(std::string_view text, std::size_t caret);

// What the bar's fields show for an editor: with a block selection the pad is
// enabled and the fields show the offset of the selection's end item;
// otherwise the pad is disabled and they show the item before the caret.
// No offset when that item is missing (the fields then keep their text).
struct nudge_values {
  bool enabled = false;
  bool has_offset = false;
  int x = 0;
  int y = 0;
};
nudge_values nudge_values_of(const ceqn_editor& editor);
// The outline of a region in the picture's pixels (the reset region: its
// box's corners); what the pad draws.
struct nudge_pad_point {
  int x;
  int y;
};
std::span<const nudge_pad_point> nudge_region_outline(int region);
