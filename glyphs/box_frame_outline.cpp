/*
 * Measures a frame once and then traces its shaped styles as move_to and line_to calls. The
 * constructor turns the box, line width and corner spacings into insets, corner sizes and slants;
 * trace only reads these and picks the figure by style. Polygon styles get their corners from
 * shared helpers, while the concave corners and the star have routines of their own.
 */
#include "glyphs/box_frame_outline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "glyphs/frame_polygon.h"
#include "glyphs/glyph_length.h"
#include "glyphs/glyph_fit.h"
#include "platform/dc/dc.h"

namespace {

constexpr double k_half_pi = 1.5707963267949;
constexpr double k_sin_pi_10 = 0.31415926535898;  // argument of the pentagon's lift
constexpr double k_octagon_lift = 0.1963495408493625;
constexpr double k_octagon_start = 0.392699081698725;
constexpr double k_star_inner_start = 7.8539816339745006;
// Straight pieces per quarter arc of the concave corners.
constexpr int32_t k_arc_steps = 8;

int32_t tr(double v) { return trunc_length(v); }

// The list must hold at least one point, since the closing line reads the first. That point is
// truncated the same way both times, so the figure ends exactly where it began.
void figure(vq::platform::dc& dc, std::initializer_list<frame_fpoint> pts) {
  bool first = true;
  for (const frame_fpoint& p : pts) {
    if (first) dc.move_to(tr(p.x), tr(p.y));
    else dc.line_to(tr(p.x), tr(p.y));
    first = false;
  }
  dc.line_to(tr(pts.begin()->x), tr(pts.begin()->y));
}

// Quarter of the ellipse of radii (rx, ry) around (cx, cy), from angle a0 to
// a1 (degrees, y downwards), as line_to calls from the current point.
void quarter(vq::platform::dc& dc, double cx, double cy, double rx, double ry, double a0, double a1) {
  // Both ends are included, so 8 pieces make 9 calls, the first joining the current point to the
  // arc's start. The half unit pushes away from the centre before truncation.
  for (int32_t i = 0; i <= k_arc_steps; ++i) {
    const double a = (a0 + (a1 - a0) * i / k_arc_steps) * 3.14159265358979 / 180.0;
    dc.line_to(tr(cx + rx * std::cos(a) + (std::cos(a) >= 0 ? 0.5 : -0.5)),
               tr(cy + ry * std::sin(a) + (std::sin(a) >= 0 ? 0.5 : -0.5)));
  }
}

}  // namespace

box_frame_outline::box_frame_outline(const ceqn& doc, const ceq* glyph, const myrect& box, int32_t p)
    : L(box.left), T(box.top), R(box.right), B(box.bottom), P(p) {
  h = round_to_int(P * 0.5);
  l = L + h;
  t = T + h;
  // The inset differs by side: h at left and top, the whole P at right and bottom. With P 4 and a
  // box from 0 to 100, l is 2 and r is 96.
  r = R - P;
  b = B - P;
  const ceq* sized = glyph && glyph->parent ? glyph->parent : glyph;
  const float s = sized ? glyph_level_points(doc, sized->get_size_level()) : doc.get_full_size();
  const double s_dev = doc.to_device(s);
  const double one = doc.to_device(1.0f);
  const double w = box.width(), ht = box.height();
  auto corner = [&](int32_t index) {
    const int32_t v = round_to_int(doc.unit_to_device(doc.get_spacing(index), s));
    return v > one ? static_cast<double>(v) : one;
  };
  // The half-box limit is applied after the 1 pt minimum and wins over it: in a box 1 unit wide rx
  // is 0.5.
  rx = std::min(corner(box_corner_width), w * 0.5);
  ry = std::min(corner(box_corner_height), ht * 0.5);
  n = round_to_int(rx * 0.5);
  m = round_to_int(ry * 0.5);
  // z grows with the height, so a side spanning it keeps its slope: height 40, rx 6 and size 12
  // give 20. In a box 30 wide with P 2, zc is cut to 15 - 2 = 13, which puts the upper corners of
  // style 26 at 14 and 15, still in order.
  z = s_dev > 0 ? ht * rx / s_dev : 0.0;
  zc = std::min(z, w * 0.5 - P);
  mid = (T + B) / 2;
  cx = (L + R) / 2;
}

void box_frame_outline::concave_corners(vq::platform::dc& dc) const {
  // The path runs clockwise from the lower end of the left side, and the last quarter leads back
  // there. Centring the arcs on the corners bends them inwards. Right and bottom keep only half
  // the pen as inset: R 100 and P 4 give 98, where r is 96.
  const double RX = round_to_int(rx), RY = round_to_int(ry);
  const double right = R - P + h, bottom = B - P + h;
  dc.move_to(l, tr(bottom - RY));
  dc.line_to(l, tr(t + RY));
  quarter(dc, l, t, RX, RY, 90, 0);
  dc.line_to(tr(right - RX), t);
  quarter(dc, right, t, RX, RY, 180, 90);
  dc.line_to(tr(right), tr(bottom - RY));
  quarter(dc, right, bottom, RX, RY, 270, 180);
  dc.line_to(tr(l + RX), tr(bottom));
  quarter(dc, l, bottom, RX, RY, 360, 270);
}

void box_frame_outline::star(vq::platform::dc& dc) const {
  const double ht = B - T;
  const double e = std::sin(k_sin_pi_10) * std::sin(k_sin_pi_10) * ht * 0.5;
  // Centre and radius both grow by e, so the top point stays on T: for T 0 and B 100, e is about
  // 4.8 and both are 54.8.
  const double ccx = (L + R) * 0.5, ccy = (T + B) * 0.5 + e;
  const auto p = regular_polygon_points(ccx, ccy, ht * 0.5 + e, -k_half_pi, 5);
  const double d = (p[1].y - p[0].y) * 0.5;
  const double sq = std::sin(k_sin_pi_10) * std::sin(k_sin_pi_10);
  const auto q = regular_polygon_points(ccx, ccy, d * sq + d * 0.5, k_star_inner_start, 5);
  // Outer and inner corners alternate. The inner polygon starts opposite the outer one, so q[3] is
  // the corner between p[0] and p[1].
  figure(dc, {p[0], q[3], p[1], q[4], p[2], q[0], p[3], {q[1].x, p[0].y}, p[4], {q[2].x, p[0].y}});
}

void box_frame_outline::trace(vq::platform::dc& dc, int32_t style, bool with_diagonal) const {
  const double ht = B - T;
  const double Z = z, C = zc;
  switch (style) {
    case 11: concave_corners(dc); return;
    case 12:
      figure(dc, {{l + rx, t}, {r - rx, t}, {r, t + ry}, {r, b - ry}, {r - rx, b}, {l + rx, b},
                  {l, b - ry}, {l, t + ry}});
      return;
    case 13:
      figure(dc, {{l + rx, t}, {r - rx, t}, {r - rx, t + ry}, {r, t + ry}, {r, b - ry},
                  {r - rx, b - ry}, {r - rx, b}, {l + rx, b}, {l + rx, b - ry}, {l, b - ry},
                  {l, t + ry}, {l + rx, t + ry}});
      return;
    case 14: {
      const double N = n, M = m;
      figure(dc, {{l + 2 * N, t}, {r - 2 * N, t}, {r - 2 * N, t + M}, {r - N, t + M},
                  {r - N, t + 2 * M}, {r, t + 2 * M}, {r, b - 2 * M}, {r - N, b - 2 * M},
                  {r - N, b - M}, {r - 2 * N, b - M}, {r - 2 * N, b}, {l + 2 * N, b},
                  {l + 2 * N, b - M}, {l + N, b - M}, {l + N, b - 2 * M}, {l, b - 2 * M},
                  {l, t + 2 * M}, {l + N, t + 2 * M}, {l + N, t + M}, {l + 2 * N, t + M}});
      return;
    }
    case 15: {
      const double N = n, M = m;
      // The path crosses itself near each corner, as at (r - N, t + M), and so closes a small N by
      // M rectangle there; the order of the points matters.
      figure(dc, {{l + 2 * N, t}, {r - 2 * N, t}, {r - 2 * N, t + M}, {r, t + M}, {r, t},
                  {r - N, t}, {r - N, t + 2 * M}, {r, t + 2 * M}, {r, b - 2 * M},
                  {r - N, b - 2 * M}, {r - N, b}, {r, b}, {r, b - M}, {r - 2 * N, b - M},
                  {r - 2 * N, b}, {l + 2 * N, b}, {l + 2 * N, b - M}, {l + N, b - M}, {l, b - M},
                  {l, b}, {l + N, b}, {l + N, b - 2 * M}, {l, b - 2 * M}, {l, t + 2 * M},
                  {l + N, t + 2 * M}, {l + N, t}, {l, t}, {l, t + M}, {l + 2 * N, t + M}});
      return;
    }
    case 16: case 18: figure(dc, {{double(cx), t}, {r, b}, {l, b}}); return;
    case 17: figure(dc, {{l, t}, {r, double(mid)}, {l, b}}); return;
    case 19: figure(dc, {{l, t}, {r, b}, {l, b}}); return;
    case 20: case 22: figure(dc, {{l, t}, {double(cx), b}, {r, t}}); return;
    case 21: figure(dc, {{l, double(mid)}, {r, b}, {r, t}}); return;
    case 23: figure(dc, {{r, t}, {r, b}, {l, b}}); return;
    case 24: figure(dc, {{double(cx), t}, {l, double(mid)}, {double(cx), b}, {r, double(mid)}}); return;
    // Styles with one slant at each height use Z, which the width does not limit; those whose
    // slants approach each other from both sides use the clamped C.
    case 25: figure(dc, {{L + Z + h, t}, {r, t}, {R - Z - P, b}, {l, b}}); return;
    case 26: figure(dc, {{L + C + h, t}, {R - C - P, t}, {r, b}, {l, b}}); return;
    case 27: figure(dc, {{l, t}, {R - Z - P, t}, {r, b}, {L + Z + h, b}}); return;
    case 28: figure(dc, {{l, t}, {r, t}, {R - C - P, b}, {L + C + h, b}}); return;
    case 29: {
      const double e = std::sin(k_sin_pi_10) * std::sin(k_sin_pi_10) * ht * 0.5;
      // Only the height sets the size. For T 0, B 100 and P 4 the centre is truncated to 54 and
      // the radius to 52, leaving the top at 2.
      draw_polygon_outline(dc, tr((L + R) * 0.5), tr((T + B) * 0.5 + e),
                           tr(static_cast<double>((B - T - P) / 2) + e), -k_half_pi, 5);
      return;
    }
    case 30:
      draw_polygon_outline(dc, tr((L + R) * 0.5), tr((T + B) * 0.5), (B - T - P) / 2, k_half_pi, 6);
      return;
    case 31:
      figure(dc, {{L + C + h, t}, {R - C - P, t}, {r, double(mid)}, {R - C - P, b}, {L + C + h, b},
                  {l, double(mid)}});
      return;
    case 32:
      figure(dc, {{l, t}, {R - Z - P, t}, {r, double(mid)}, {R - Z - P, b}, {l, b},
                  {L + Z + h, double(mid)}});
      return;
    case 33:
      figure(dc, {{l, t}, {r, t}, {R - C - P, double(mid)}, {r, b}, {l, b}, {L + C + h, double(mid)}});
      return;
    case 34:
      figure(dc, {{L + Z + h, t}, {r, t}, {R - Z - P, double(mid)}, {r, b}, {L + Z + h, b},
                  {l, double(mid)}});
      return;
    case 35: {
      const double lift = std::sin(k_octagon_lift) * std::sin(k_octagon_lift);
      // With height 100 and P 2 the radius is 49 + 3.8 = 52.8; the flat sides then lie about 52.8
      // x cos(0.3927) = 48.8 from the centre, close to the inset half height of 49.
      const auto p = regular_polygon_points((L + R - P) * 0.5, (T + B - P) * 0.5,
                                            (ht - P) * 0.5 + ht * lift, k_octagon_start, 8);
      // Stretched sideways to reach the frame's left and right edges.
      const double dr = std::max(0, tr(R - p[6].x)), dl = std::max(0, tr(p[2].x - L));
      figure(dc, {{p[0].x + dr, p[0].y}, {p[1].x - dl, p[1].y}, {p[2].x - dl, p[2].y},
                  {p[3].x - dl, p[3].y}, {p[4].x - dl, p[4].y}, {p[5].x + dr, p[5].y},
                  {p[6].x + dr, p[6].y}, {p[7].x + dr, p[7].y}});
      return;
    }
    case 36: star(dc); return;
    default:
      if (style >= 0 && style <= 10) return;
      // A style this program does not know: a box with a diagonal.
      figure(dc, {{double(L), double(T)}, {double(L), b}, {r, b}, {r, double(T)}});
      if (with_diagonal) {
        dc.move_to(L, b);
        dc.line_to(r, T);
      }
      return;
  }
}
