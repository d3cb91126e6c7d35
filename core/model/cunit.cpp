/*
 * Converts lengths between units by way of points: a value is first brought to points, then
 * expressed in the target unit, both through one table indexed by unit code.
 */
#include "core/model/cunit.h"

#include <cstring>

namespace {

// clang-format off
constexpr float k_points_per_unit[] = {
    0.0f,      // 0 none
    0.0f,      // 1 percent: depends on the base
    1.0f,      // 2 pt
    0.708661f, // 3 Q
    2.83465f,  // 4 mm
    72.0f,     // 5 in
    12.0f,     // 6 pc
};
constexpr const char* k_labels[] = {" ", "%", "pt", "q", "mm", "in", "pc"};
// clang-format on

bool known(int32_t unit) { return unit >= 0 && unit <= cunit::picas; }

// A percent length needs a real base: below 1 pt the base is 12 pt.
float percent_base(float base) { return base < 1.0f ? 12.0f : base; }

}  // namespace

float points_per_unit(int32_t unit) {
  // Plain numbers and percent have no fixed size and give 0; the range check comes before the
  // table is indexed.
  return unit >= cunit::points && known(unit) ? k_points_per_unit[unit] : 0.0f;
}

float cunit::convert(int32_t target, float base) const {
  float pts = 0.0f;
  if (unit == percent) {
    pts = value * percent_base(base) / 100.0f;
  } else if (unit == points) {
    pts = value;
  } else if (unit > points && known(unit)) {
    pts = value * k_points_per_unit[unit];
  }
  if (target == percent) return pts * 100.0f / percent_base(base);
  if (target == points) return pts;
  if (target > points && known(target)) return pts / k_points_per_unit[target];
  return 0.0f;
}

void cunit::set_unit(int32_t new_unit, float base) {
  if (unit == none || new_unit == unit) return;
  // The value is converted while the unit still names the old one, so these two lines can't be
  // swapped: 1 in becomes 72 / 2.83465, about 25.4 mm.
  value = convert(new_unit, base);
  unit = new_unit;
}

void cunit::get_unit_label(char* out) const {
  if (!out) return;
  const char* label = (unit >= percent && known(unit)) ? k_labels[unit] : k_labels[0];
  std::strcpy(out, label);
}

float cunit::to_points_at(float base) const {
  // Unlike convert, a small base is used as it is: 50 percent of a 0.5 pt base gives 0.25 here,
  // but 6 there.
  if (unit == percent) return value * base / 100.0f;
  if (unit == points) return value;
  if (unit > points && known(unit)) return value * k_points_per_unit[unit];
  return 0.0f;
}
