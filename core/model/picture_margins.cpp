/*
 * Turns four document spacings into whole-pixel margins at the picture's own zoom.
 */
#include "core/model/picture_margins.h"

#include <algorithm>

#include "core/model/ceqn.h"

namespace {

constexpr float k_margin_base_size = 2.0f;  // points

}  // namespace

myrect picture_margins(const ceqn& doc, int32_t zoom) {
  const auto side = [&](int32_t spacing) {
    const float points = doc.get_spacing(spacing).convert(cunit::points, k_margin_base_size);
    // 3 points at 150 percent are 4.5, cut to 4.
    return std::max<int32_t>(0, static_cast<int32_t>(points * static_cast<float>(zoom) / 100.0f));
  };
  // The order is left, top, right, bottom, hence 59 before 58.
  return myrect(side(57), side(59), side(58), side(60));
}
