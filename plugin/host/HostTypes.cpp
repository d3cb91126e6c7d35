/*
 * Maps rectangles through affine matrices and chains two such maps.
 */
#include "plugin/host/HostTypes.h"

#include <algorithm>

// All four corners count: a quarter turn can take 0,0,4,2 to -2,0,0,4.
PMRect PMMatrix::TransformBounds(const PMRect& r) const {
  const PMPoint p[4] = {Transform({r.left, r.top}), Transform({r.right, r.top}), Transform({r.left, r.bottom}),
                        Transform({r.right, r.bottom})};
  PMRect out{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const PMPoint& q : p) {
    out.left = std::min(out.left, q.x);
    out.right = std::max(out.right, q.x);
    out.top = std::min(out.top, q.y);
    out.bottom = std::max(out.bottom, q.y);
  }
  return out;
}

// Scale 2 after a shift of 3 gives tx 6, so x = 1 becomes 8.
PMMatrix PMMatrix::After(const PMMatrix& m) const {
  PMMatrix r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  r.tx = a * m.tx + c * m.ty + tx;
  r.ty = b * m.tx + d * m.ty + ty;
  return r;
}
