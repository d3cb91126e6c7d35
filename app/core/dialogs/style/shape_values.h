#pragma once
// The Define Shape page without its window: the space widths of the two space-bar
// keys (also the lists of the TeX spacing rule page), the sum and integral shapes, and
// the arrowhead: its presets, the five measures it is built from, and the spin rules.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ceqn_glyph;

// The 29 entries of a space-width list; position p stands for space code
// space_index_to_code(p).
// clang-format off
inline constexpr std::array<const char*, 29> k_space_width_entries{
    "Space char of the font", "1/16 Em Space", "1/8 Em Space", "1/6 Em Space", "1/4 Em Space",
    "1/3 Em Space", "1/2 Em Space", "Full Em Space", "'n' space", "1/2 'n' space",
    "1/16 Full Size", "1/8 Full Size", "1/6 Full Size", "1/4 Full Size", "1/3 Full Size",
    "1/2 Full Size", "Full Size", "0 pt", "0.5 pt", "1 pt", "2 pt", "3 pt", "4 pt",
    "0.5 q", "1 q", "2 q", "3 q", "4 q", "5 q",
};
// Position p is sum shape p + 1, integral shape p + 1.
inline constexpr std::array<const char*, 4> k_sum_shape_entries{
    "Eastern shape", "Western shape", "Western Classic shape", "Eastern Modern shape"};
inline constexpr std::array<const char*, 3> k_integral_shape_entries{"Normal shape", "Square shape", "Vertical shape"};
// clang-format on
inline constexpr std::int32_t k_space_list = 1135;
inline constexpr std::int32_t k_shift_space_list = 1136;
inline constexpr std::int32_t k_sum_shape_list = 1138;
inline constexpr std::int32_t k_integral_shape_list = 1139;
inline constexpr std::int32_t k_arrow_preset_list = 1159;
inline constexpr std::int32_t k_arrow_preview = 1166;

// The five measures of an arrowhead, in spin order.
struct arrow_head_values {
  std::int32_t height = 0;     // h
  std::int32_t peak = 0;       // w, the peak distance
  std::int32_t center = 0;     // c, the centre distance
  std::int32_t thickness = 0;  // t, the line thickness
  std::int32_t scale = 1;      // s: the head is drawn at 1/s
  bool operator==(const arrow_head_values&) const = default;
};

// The measures of a document's head as the page opens on it.
arrow_head_values measures_of(const ceqn_glyph& left_head);
// The measures the sheet's refills put into the spins (width, x and thickness of the points).
arrow_head_values refill_measures_of(const ceqn_glyph& left_head);

// The preset list: "Document Setting" (the document's own head), then the 11 presets.
inline constexpr std::int32_t k_arrow_preset_count = 12;
std::string arrow_preset_name(std::int32_t position);
// The measures of preset 1..11 (of `document` for position 0).
arrow_head_values arrow_preset_values(std::int32_t position, const arrow_head_values& document);

// The spins, in the order of arrow_head_values.
struct arrow_spin {
  std::int32_t control;
  const char* label;
  std::int32_t value_text;  // the control that shows its value
  std::int32_t step;
  std::int32_t low;  // the values the spin may take
  std::int32_t high;
};
// clang-format off
inline constexpr std::array<arrow_spin, 5> k_arrow_spins{{
    {1102, "Arrow Height:", 1167, 2, 2, 122},
    {1162, "Peak Distance:", 1168, 1, 0, 140},
    {1163, "Center Distance:", 1169, 1, 1, 140},
    {1164, "Line Thickness:", 1170, 2, 2, 122},
    {1165, "Real size Scale:", 1171, 1, 1, 50},
}};
// clang-format on
enum arrow_spin_index : std::int32_t { spin_height, spin_peak, spin_center, spin_thickness, spin_scale };

std::int32_t& spin_value(arrow_head_values& v, std::int32_t spin);
std::int32_t spin_value(const arrow_head_values& v, std::int32_t spin);
// The value text of a spin ("1/28" for the scale).
std::string spin_value_text(std::int32_t spin, std::int32_t value);
// The value text control of a spin control; -1 for another control.
std::int32_t value_label_of(std::int32_t spin_control);
// A click on a spin's up or down arrow: the new value, or nothing when the step would
// leave the range (the height stays at or above the thickness, the thickness at or
// below the height; the scale's up arrow lowers the divisor).
std::optional<std::int32_t> step_arrow_spin(const arrow_head_values& v, std::int32_t spin, bool up);
// Values brought into the spins' ranges (stored outlines may hold anything).
arrow_head_values clamped_to_spins(arrow_head_values v);
