/*
 * Converts arrowhead outlines into the five numbers the Define Shape page edits, and steps those
 * numbers within their limits. The spin functions reach a field through one table of member
 * pointers indexed by spin number, so stepping and clamping agree on which field a spin means.
 * Preset positions are one higher than preset table indices, because position 0 is the document's
 * own head.
 */
#include "app/core/dialogs/style/shape_values.h"

#include <algorithm>
#include <iterator>

#include "core/model/ceqn_glyph.h"
#include "core/model/ceqn_table.h"

arrow_head_values measures_of(const ceqn_glyph& left_head) {
  return {left_head.height, left_head.peak_distance(), left_head.center_distance(), left_head.line_thickness(),
          left_head.scale};
}

arrow_head_values refill_measures_of(const ceqn_glyph& left_head) {
  arrow_head_values v{left_head.height, left_head.length, 0, 0, left_head.scale};
  // Points 0 and 4 are read as the lower and upper notch, so y values of 70 and 50 give a
  // thickness of 20. With fewer than five points center and thickness stay 0.
  if (left_head.points.size() >= 5) {
    v.center = left_head.points[0].x;
    v.thickness = left_head.points[0].y - left_head.points[4].y;
  }
  return v;
}

std::string arrow_preset_name(std::int32_t position) {
  if (position == 0) return "Document Setting";
  return ceqn_table::get_preset_arrowhead_label(position - 1);
}

arrow_head_values arrow_preset_values(std::int32_t position, const arrow_head_values& document) {
  if (position <= 0 || position >= k_arrow_preset_count) return document;
  return measures_of(ceqn_table::get_preset_left_arrowhead(position - 1));
}

namespace {
// The order has to match the spin numbers, as the spin itself is the index.
constexpr std::int32_t arrow_head_values::*k_spin_members[] = {
    &arrow_head_values::height, &arrow_head_values::peak, &arrow_head_values::center,
    &arrow_head_values::thickness, &arrow_head_values::scale};
std::size_t member_of(std::int32_t spin) {
  // An unknown spin falls back to the scale, so a write through spin_value() would then change the
  // scale.
  return spin >= 0 && spin < std::int32_t(std::size(k_spin_members)) ? std::size_t(spin) : std::size_t(spin_scale);
}
}  // namespace

std::int32_t& spin_value(arrow_head_values& v, std::int32_t spin) { return v.*k_spin_members[member_of(spin)]; }

std::int32_t spin_value(const arrow_head_values& v, std::int32_t spin) { return v.*k_spin_members[member_of(spin)]; }

std::string spin_value_text(std::int32_t spin, std::int32_t value) {
  return spin == spin_scale ? "1/" + std::to_string(value) : std::to_string(value);
}

std::int32_t value_label_of(std::int32_t spin_control) {
  for (const arrow_spin& s : k_arrow_spins) {
    if (s.control == spin_control) return s.value_text;
  }
  return -1;
}

std::optional<std::int32_t> step_arrow_spin(const arrow_head_values& v, std::int32_t spin, bool up) {
  if (spin < 0 || spin >= static_cast<std::int32_t>(k_arrow_spins.size())) return std::nullopt;
  const arrow_spin& s = k_arrow_spins[static_cast<std::size_t>(spin)];
  // The scale's range runs from 50 down to 1: its up arrow makes the head larger.
  const std::int32_t delta = (up == (spin != spin_scale)) ? 1 : -1;
  // For the scale, up gives a delta of -1 and down +1; the other spins count the usual way.
  const std::int32_t next = spin_value(v, spin) + delta * s.step;
  std::int32_t low = s.low;
  std::int32_t high = s.high;
  // The head may not be lower than its shaft is thick, so height and thickness limit each other
  // here in place of the table value.
  if (spin == spin_height) low = v.thickness;
  if (spin == spin_thickness) high = v.height;
  // A step past the limit is refused, not cut to it: with thickness 20 and a step of 5, a height
  // of 22 stays 22.
  if (next < low || next > high) return std::nullopt;
  return next;
}

arrow_head_values clamped_to_spins(arrow_head_values v) {
  for (std::int32_t spin = 0; spin < static_cast<std::int32_t>(k_arrow_spins.size()); ++spin) {
    const arrow_spin& s = k_arrow_spins[static_cast<std::size_t>(spin)];
    std::int32_t& value = spin_value(v, spin);
    // Uses the table's fixed ranges, one value at a time; the tie between height and thickness is
    // not part of it.
    value = std::clamp(value, s.low, s.high);
  }
  return v;
}
