// Widths of the space types of the gap table and the spacing rules.
#include <algorithm>
#include <cmath>

#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/tables/spacing_index.h"
#include "core/base/mychar.h"

namespace {

// What a space type is measured against.
enum class basis : uint8_t {
  none,       // 0
  em,         // ink width of "M" in VQTimes at the size
  space,      // advance of " " in VQTimes at the size
  n_width,    // ink width of "n" in VQTimes at the size
  size_ceil,  // ceil(size x mul / div)
  size,       // the size itself
  zoom,       // zoom / 100 (device units per point)
};

struct space_row {
  basis base;
  float mul;
  float div;
  float at_least;  // lower bound; 0 = none
};

// clang-format off
constexpr space_row k_space_types[] = {
    {basis::none,      0.0f,       1.0f,  0.0f},  // 0  "0 pt"
    {basis::zoom,      1.0f,       1.0f,  1.0f},  // 1  "1 pt"
    {basis::em,        1.0f,       6.0f,  0.0f},  // 2  "1/6 Em Space"
    {basis::em,        1.0f,       3.0f,  0.0f},  // 3  "1/3 Em Space"
    {basis::em,        1.0f,       2.0f,  0.0f},  // 4  "1/2 Em Space"
    {basis::space,     1.0f,       1.0f,  0.0f},  // 5  "Space char of the font"
    {basis::em,        1.0f,       1.0f,  0.0f},  // 6  "Full Em Space"
    {basis::em,        1.0f,       8.0f,  0.0f},  // 7  "1/8 Em Space"
    {basis::em,        1.0f,       4.0f,  0.0f},  // 8  "1/4 Em Space"
    {basis::size_ceil, 1.0f,       8.0f,  0.0f},  // 9  "1/8 Full Size"
    {basis::size_ceil, 1.0f,       6.0f,  0.0f},  // 10 "1/6 Full Size"
    {basis::size_ceil, 1.0f,       4.0f,  0.0f},  // 11 "1/4 Full Size"
    {basis::size_ceil, 1.0f,       3.0f,  0.0f},  // 12 "1/3 Full Size"
    {basis::size_ceil, 1.0f,       2.0f,  0.0f},  // 13 "1/2 Full Size"
    {basis::size,      1.0f,       1.0f,  0.0f},  // 14 "Full Size"
    {basis::zoom,      2.0f,       1.0f,  2.0f},  // 15 "2 pt"
    {basis::zoom,      3.0f,       1.0f,  3.0f},  // 16 "3 pt"
    {basis::zoom,      4.0f,       1.0f,  4.0f},  // 17 "4 pt"
    {basis::zoom,      0.708661f,  1.0f,  0.0f},  // 18 "1 q"
    {basis::zoom,      1.417322f,  1.0f,  0.0f},  // 19 "2 q"
    {basis::zoom,      2.125983f,  1.0f,  0.0f},  // 20 "3 q"
    {basis::zoom,      2.834644f,  1.0f,  0.0f},  // 21 "4 q"
    {basis::zoom,      3.543305f,  1.0f,  0.0f},  // 22 "5 q"
    {basis::zoom,      0.5f,       1.0f,  1.0f},  // 23 "0.5 pt"
    {basis::zoom,      0.3543305f, 1.0f,  0.0f},  // 24 "0.5 q"
    {basis::em,        1.0f,      16.0f,  0.0f},  // 25 "1/16 Em Space"
    {basis::size_ceil, 1.0f,      16.0f,  0.0f},  // 26 "1/16 Full Size"
    {basis::none,      0.0f,       1.0f,  0.0f},  // 27
    {basis::n_width,   1.0f,       1.0f,  0.0f},  // 28 "'n' space"
    {basis::n_width,   1.0f,       2.0f,  0.0f},  // 29 "1/2 'n' space"
    {basis::zoom,     -0.5f,       1.0f,  0.0f},  // 30
    {basis::zoom,     -1.0f,       1.0f,  0.0f},  // 31
    {basis::zoom,     -1.5f,       1.0f,  0.0f},  // 32
    {basis::zoom,     -2.0f,       1.0f,  0.0f},  // 33
    {basis::zoom,     -3.0f,       1.0f,  0.0f},  // 34
    {basis::zoom,     -4.0f,       1.0f,  0.0f},  // 35
    {basis::zoom,     -0.3543305f, 1.0f,  0.0f},  // 36
    {basis::zoom,     -0.708661f,  1.0f,  0.0f},  // 37
    {basis::zoom,     -1.0629915f, 1.0f,  0.0f},  // 38
    {basis::zoom,     -1.417322f,  1.0f,  0.0f},  // 39
};
// clang-format on
constexpr int32_t k_space_type_count = static_cast<int32_t>(std::size(k_space_types));

// One glyph of the plain "VQTimes" face at `size` device units, measured at
// scale 100. A size not above 0 keeps the default record's size.
mychar measure_times(float size, uint16_t code) {
  mychar m;
  m.face = "VQTimes";
  m.face_flags = 0;
  m.set_size(size, false);
  m.code = code;
  m.measure(100.0f);
  return m;
}

}  // namespace

float ceqn::space_width(int32_t space_type, float size_device) const {
  if (space_type < 0 || space_type >= k_space_type_count) return 0.0f;
  const space_row& row = k_space_types[space_type];
  const float z = static_cast<float>(zoom) / 100.0f;
  float base = 0.0f;
  switch (row.base) {
    case basis::none:
      return 0.0f;
    case basis::em:
      base = static_cast<float>(measure_times(size_device, 'M').ink.width());
      break;
    case basis::space:
      base = static_cast<float>(measure_times(size_device, ' ').advance);
      break;
    case basis::n_width:
      base = static_cast<float>(measure_times(size_device, 'n').ink.width());
      break;
    case basis::size_ceil:
      return std::ceil(size_device * row.mul / row.div);
    case basis::size:
      return size_device;
    case basis::zoom:
      base = z;
      break;
  }
  const float width = base * row.mul / row.div;
  return row.at_least > 0.0f ? std::max(width, row.at_least) : width;
}

int32_t ceqn::get_integral_advance(const ceq* node) const {
  const ceqn_symbol& row = ceqn_table::get_integral_variant(0);
  mychar m;
  m.face = get_font_name(9);
  m.face_flags = get_node_face_flags(node) & myfont::face_bold;
  m.set_size(get_node_font_size_device(node), false);
  m.code = row.code;
  m.measure(100.0f);
  // The spacing is read as a percentage whatever its unit.
  const float ratio = std::max(get_spacing(integral_circle_size).value / 100.0f, 0.5f);
  return static_cast<int32_t>(static_cast<float>(m.advance) * ratio);
}
