/*
 * Checks that a quadratic segment turned into a cubic still draws the same curve. Both are
 * evaluated by repeated interpolation at the same parameters and compared point by point. A
 * segment does not hold its own start, so the start point is passed separately throughout.
 */
#include "platform/fonts/outline_cubic.h"

#include <gtest/gtest.h>

namespace vq::platform {
namespace {

outline_point mix(const outline_point& a, const outline_point& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// De Casteljau on the quadratic and on the cubic made of it.
outline_point on_quadratic(const outline_point& p0, const outline_segment& s, double t) {
  // With the curve tested below, t = 0.5 gives (11.75, -15.75).
  return mix(mix(p0, s.p[0], t), mix(s.p[0], s.p[1], t), t);
}

outline_point on_cubic(const outline_point& p0, const outline_segment& s, double t) {
  const outline_point a = mix(p0, s.p[0], t), b = mix(s.p[0], s.p[1], t), c = mix(s.p[1], s.p[2], t);
  return mix(mix(a, b, t), mix(b, c, t), t);
}

// The cubic a quadratic is raised to passes through the quadratic's points.
TEST(OutlineCubic, AQuadraticIsRaisedToTheCubicOfTheSameCurve) {
  const outline_point from{2, -7};
  // A quadratic uses two points, control and end; the third stays empty. Raised to a cubic, the
  // controls lie two thirds of the way from each end towards (10, -30), at about (7.33, -22.33)
  // and (15, -18.67).
  const outline_segment quadratic{segment_kind::quadratic, {{10, -30}, {25, 4}, {}}};
  const outline_segment cubic = as_cubic(from, quadratic);
  EXPECT_EQ(cubic.kind, segment_kind::cubic);
  for (const double t : {0.0, 0.2, 0.5, 0.9, 1.0}) {
    const outline_point want = on_quadratic(from, quadratic, t);
    const outline_point got = on_cubic(from, cubic, t);
    // Thirds are not exact in binary, so a small tolerance is needed.
    EXPECT_NEAR(got.x, want.x, 1e-9) << t;
    EXPECT_NEAR(got.y, want.y, 1e-9) << t;
  }
}

TEST(OutlineCubic, ACubicStaysAsItIs) {
  const outline_segment cubic{segment_kind::cubic, {{1, 2}, {3, 4}, {5, 6}}};
  const outline_segment same = as_cubic({0, 0}, cubic);
  EXPECT_EQ(same.kind, segment_kind::cubic);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(same.p[i], cubic.p[i]) << i;
}

}  // namespace
}  // namespace vq::platform
