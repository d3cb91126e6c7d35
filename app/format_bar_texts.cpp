/*
 * Turns style and weight attributes into one range of codes, and a code into what the bars show.
 * Styles and weights share the numbering without overlap, so display_of_style_code needs no word
 * on which of the two a code came from.
 */
#include "app/format_bar_texts.h"

#include <array>

#include "app/command_ids.h"

std::optional<std::int32_t> style_code(std::int32_t style, std::uint32_t uniform_mask) {
  // Bit 0x2 is set when the whole selection has one style; without it code 19 shows "Multi
  // Styles".
  if (style == 0) return (uniform_mask & 0x2) ? 0 : 19;
  if (style >= 1 && style <= 10) return style;
  // Style 35 becomes code 22, which is entry 3 of the `high` table, "Fraktur".
  if (style >= 33 && style <= 37) return style - 33 + 20;
  return std::nullopt;
}

std::optional<std::int32_t> weight_code(std::int32_t weight) {
  if (weight >= 0 && weight <= 3) return 11 + weight;
  return std::nullopt;
}

style_display display_of_style_code(std::int32_t code) {
  // The tab in front centres the text in its pane.
  static constexpr std::array<const char*, 11> low{
      "\tMath Default", "\tFunction", "\tVariable", "\tL.C. Greek", "\tU.C. Greek", "\tVector",
      "\tNumber",       "\tText",     "\tUser 1",   "\tUser 2",     "\tOperator"};
  static constexpr std::array<const char*, 6> high{"\tMulti Styles", "\tBlackboard Bold", "\tCalligraphic",
                                                   "\tFraktur",      "\tSans Serif",       "\tMonospace"};
  style_display d;
  if (code >= 0 && code <= 10) {
    d.pane_text = low[static_cast<std::size_t>(code)];
  } else if (code >= 11 && code <= 14) {
    d.style_box_entry = code - 11 + 8;
  } else if (code >= 19 && code <= 24) {
    d.pane_text = high[static_cast<std::size_t>(code - 19)];
  } else {
    d.clear_style_box = true;
  }
  return d;
}

// The order must match k_style_box_entries: entry 3 is "Vector" in both. An index outside the
// table, such as -1, gives Plain.
std::int32_t style_box_command(std::int32_t entry) {
  static constexpr std::array<std::int32_t, 12> commands{
      cmd::style_math_default, cmd::style_function, cmd::style_variable, cmd::style_vector,
      cmd::style_number,       cmd::style_text,     cmd::style_user1,    cmd::style_user2,
      cmd::plain,              cmd::bold,           cmd::italic,         cmd::bold_italic};
  return entry >= 0 && entry < 12 ? commands[static_cast<std::size_t>(entry)] : cmd::plain;
}
