#pragma once
// A curve of a glyph outline as the cubic that PostScript and cairo draw:
// neither has a quadratic curve.
#include "platform/fonts/font_types.h"

namespace vq::platform {

// The curve segment that starts at `from`, as a cubic: a quadratic one raised
// to the cubic of the same curve (each control two thirds of the way from its
// end to the quadratic's control), a cubic one as it is. Not for a line.
inline outline_segment as_cubic(const outline_point& from, const outline_segment& curve) {
  if (curve.kind != segment_kind::quadratic) return curve;
  const outline_point& q = curve.p[0];
  const outline_point& to = curve.p[1];
  return {segment_kind::cubic,
          {{from.x + (q.x - from.x) * 2 / 3, from.y + (q.y - from.y) * 2 / 3},
           {to.x + (q.x - to.x) * 2 / 3, to.y + (q.y - to.y) * 2 / 3},
           to}};
}

}  // namespace vq::platform
