#pragma once
// What the format bars show for the current attributes: the status bar's style
// text and the style box's entry.
#include <cstdint>
#include <optional>
#include <string>

// The style code of a math style: 0 (or 19 when the style differs across the
// selection) for style 0, 1..10 for styles 1..10, 20..24 for styles 33..37;
// nothing for any other style.
std::optional<std::int32_t> style_code(std::int32_t style, std::uint32_t uniform_mask);
// The code of a weight 0..3 (plain, bold, italic, bold italic): 11..14.
std::optional<std::int32_t> weight_code(std::int32_t weight);

// What a code does: a text for the status bar's first pane (codes 0..10 and
// 19..24), or the style box entry to select (codes 11..14 give entries 8..11);
// any other code empties the style box's text.
struct style_display {
  std::optional<std::string> pane_text;
  std::optional<std::int32_t> style_box_entry;
  bool clear_style_box = false;
};
style_display display_of_style_code(std::int32_t code);

// The style box's entries and the command each runs (entry 8 and any other index: Plain).
inline constexpr const char* k_style_box_entries[] = {"Math Default", "Function", "Variable", "Vector",
                                                      "Number",       "Text",     "User 1",   "User 2",
                                                      "Plain",        "Bold",     "Italic",   "Bold Italic"};
std::int32_t style_box_command(std::int32_t entry);
