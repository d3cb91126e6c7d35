/*
 * Supplies the values and texts of the size menu, the size steps and the size box from fixed
 * tables with one row per unit. A value function picks the row and checks the index; the matching
 * text function formats that value, so a label and the size it applies come from the same entry.
 * size_box_text works the other way, from an actual size in points to text.
 */
#include "app/size_labels.h"

#include <array>

#include "app/length_text.h"
#include "core/model/cunit.h"
#include "platform/number_format.h"

namespace {

// clang-format off
// Menu items, by unit: points (and any other unit), Q, mm, inches, picas.
constexpr std::array<std::array<float, k_size_items>, 5> k_items{{
    {6, 7, 8, 9, 10, 11, 12, 14, 18, 24},
    {7, 9, 10, 11, 12, 13, 14, 15, 16, 24},
    {2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 6, 7, 8},
    {0.075f, 0.1f, 0.125f, 0.15f, 0.175f, 0.2f, 0.225f, 0.25f, 0.3f, 0.35f},
    {0.5f, 7.0f / 12, 8.0f / 12, 0.75f, 10.0f / 12, 11.0f / 12, 1, 14.0f / 12, 1.5f, 2},
}};
// The size box: the same but for picas, whose list has 2/3 and 5/6 written that way.
constexpr std::array<std::array<float, k_size_items>, 5> k_box{{
    {6, 7, 8, 9, 10, 11, 12, 14, 18, 24},
    {7, 9, 10, 11, 12, 13, 14, 15, 16, 24},
    {2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 6, 7, 8},
    {0.075f, 0.1f, 0.125f, 0.15f, 0.175f, 0.2f, 0.225f, 0.25f, 0.3f, 0.35f},
    {0.5f, 7.0f / 12, 2.0f / 3, 0.75f, 5.0f / 6, 11.0f / 12, 1, 7.0f / 6, 1.5f, 2},
}};
// One default per unit row, used when the box has no selection: 12 pt, 14 q, 5 mm, 0.2 in, 1 pica.
constexpr std::array<float, 5> k_box_default{12, 14, 5, 0.2f, 1};
// Steps: pt and Q, mm, inches, picas.
constexpr std::array<std::array<float, 4>, 4> k_steps{{
    {1, 0.1f, -1, -0.1f},
    {0.5f, 0.05f, -0.5f, -0.05f},
    {0.01f, 0.001f, -0.01f, -0.001f},
    {1.0f / 12, 1.0f / 120, -1.0f / 12, -1.0f / 120},
}};
// In the same order as the columns of k_steps: large up, small up, large down, small down.
constexpr std::array<const char*, 4> k_step_keys{"Ctrl+.", "Ctrl+Shift+.", "Ctrl+,", "Ctrl+Shift+,"};
constexpr std::array<const char*, 4> k_pica_steps{"+1 pt", "+0.1 pt", "-1 pt", "-0.1 pt"};
// clang-format on

std::size_t row_of(std::int32_t unit) { return unit >= 3 && unit <= 6 ? static_cast<std::size_t>(unit - 2) : 0; }

bool valid_index(std::int32_t i, std::int32_t n) { return i >= 0 && i < n; }

// Expects a value already in the given unit; it adds the unit's name and converts nothing.
std::string unit_text(float value, std::int32_t unit) {
  using vq::platform::format_printf;
  switch (unit) {
    // The point and Q rows hold whole numbers only, so the cast loses nothing.
    case cunit::points: return format_printf("%d pt", static_cast<int>(value));
    case cunit::q: return format_printf("%d %s", static_cast<int>(value), "q");
    case cunit::millimetres: return vq::platform::format_g(value) + " mm";
    case cunit::inches: return vq::platform::format_g(value) + " in";
    // Twelfths such as 7/12 are not exact in a float; the tolerance in format_size_text still
    // makes this "0p7".
    case cunit::picas: return format_size_text(value, 4, cunit::picas);
    default: return "??";
  }
}

}  // namespace

float to_points(float value, std::int32_t unit) {
  const float per = points_per_unit(unit);
  // A unit without a positive factor leaves the value as it is, as if it were points already.
  return per > 0 ? value * per : value;
}

float point_size_item_value(std::int32_t index, std::int32_t unit) {
  // An index out of range gives 0, not a default size as in the size box.
  return valid_index(index, k_size_items) ? k_items[row_of(unit)][static_cast<std::size_t>(index)] : 0.0f;
}

std::string point_size_item_text(std::int32_t index, std::int32_t unit) {
  return unit_text(point_size_item_value(index, unit), unit);
}

float size_step_value(std::int32_t index, std::int32_t unit) {
  if (!valid_index(index, 4)) return 0.0f;
  // k_steps has one row fewer than the size tables because points and Q share row 0, so row_of
  // cannot be used here.
  const std::size_t row = unit == cunit::millimetres ? 1 : unit == cunit::inches ? 2 : unit == cunit::picas ? 3 : 0;
  return k_steps[row][static_cast<std::size_t>(index)];
}

std::string size_step_text(std::int32_t index, std::int32_t unit) {
  if (!valid_index(index, 4)) return "??";
  const auto i = static_cast<std::size_t>(index);
  // The + flag writes the sign of upward steps too, as in "+0.5" beside "-0.5".
  const std::string g = vq::platform::format_printf("%+g", static_cast<double>(size_step_value(index, unit)));
  switch (unit) {
    case cunit::points: return g + " pt\t" + k_step_keys[i];
    case cunit::q: return g + " q\t" + k_step_keys[i];
    case cunit::millimetres: return g + " mm\t" + k_step_keys[i];
    case cunit::inches: return g + " in\t" + k_step_keys[i];
    // A pica step is 1/12 or 1/120 of a pica, that is 1 or 0.1 point, so its text is given in
    // points.
    case cunit::picas: return k_pica_steps[i];
    default: return "??";
  }
}

float size_box_value(std::int32_t index, std::int32_t unit) {
  const std::size_t row = row_of(unit);
  // Any index out of range, not just -1, takes the default of the unit's row.
  return valid_index(index, k_size_items) ? k_box[row][static_cast<std::size_t>(index)] : k_box_default[row];
}

std::string size_box_entry(std::int32_t index, std::int32_t unit) {
  const float v = size_box_value(index, unit);
  return unit >= 2 && unit <= 6 ? unit_text(v, unit) : unit_text(v, cunit::points);
}

std::string size_box_text(float points, std::int32_t unit, float full_size, bool pica_form) {
  if (points == 0.0f) return {};
  const float value = cunit(cunit::points, points).convert(unit, full_size);
  // Three decimals always leave a point in the text, so stripping zeros stops there: "10.000"
  // becomes "10." and then "10", not "1".
  std::string number = vq::platform::format_fixed(value, 3);
  while (!number.empty() && number.back() == '0') number.pop_back();
  if (!number.empty() && number.back() == '.') number.pop_back();
  switch (unit) {
    case cunit::points: return number + " pt";
    case cunit::q: return number + " q";
    case cunit::millimetres: return number + " mm";
    case cunit::inches: return number + " in";
    case cunit::picas: {
      const std::string p = format_size_text(value, 3, cunit::picas);
      // format_size_text writes a p only when the size falls on whole points: 1.5 picas gives
      // "1p6", while 1.23 has no such form and gives "1.23 pc". With pica_form false the decimal
      // text is used for both.
      return pica_form && p.find('p') != std::string::npos ? p : number + " pc";
    }
    default: return number + " ??";
  }
}
