// Frame outlines of the box template: side bars and the 37 box styles.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/services/layout_numbers.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_geometry.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

// A corner in layout units (32 to a point) or in points. The type does not tell which, so
// stroke_path has to be told.
struct pt {
  double x;
  double y;
};

// A stroked closed path; points in layout units unless `in_points`.
void stroke_path(std::string& out, double t, const std::vector<pt>& pts, bool in_points = false) {
  // The thickness is in layout units even when the corners are in points.
  out += "newpath ";
  append_pt(out, t);
  out += " setlinewidth\r";
  for (size_t i = 0; i < pts.size(); ++i) {
    if (in_points) {
      append_numbers(out, {pts[i].x, pts[i].y});
    } else {
      append_points(out, {pts[i].x, pts[i].y});
    }
    out += i == 0 ? "moveto\r" : "lineto\r";
  }
  // closepath draws the last side, so callers do not repeat the first corner.
  out += "closepath stroke\r";
}

// (l, t) and (r, b) are opposite corners of the bar, so the thickness is the short side of that
// rectangle.
void bar(eps_context& run, std::string& out, double l, double t, double r, double b) {
  append_points(out, {l, t, r, b});
  out += "BUZ0line\r";
  run.mark(eps_proc::line);
}

// The regular polygons of styles 29, 30, 35 and 36, in points.
std::vector<pt> polygon(double cx, double cy, double radius, double start, int32_t n) {
  // The arguments are in layout units but the result is in points, so it must be stroked with
  // in_points set.
  std::vector<pt> out;
  for (const auto& [x, y] : regular_polygon_points(static_cast<float>(cx / 32), static_cast<float>(cy / 32),
                                                   static_cast<float>(radius / 32), start, n)) {
    out.push_back({x, y});
  }
  return out;
}

// Works out the measures shared by the styles, then draws. Styles 1 to 6 are separate side bars
// and fall through the switch without output; the others there are one closed outline.
void write_frame(eps_context& run, std::string& out, const epsf_t* p) {
  const ceq* n = p->node;
  // The outlines take the low 16 bits of the value as thickness, the side bars the whole value;
  // the two agree up to 32767.
  const double t = static_cast<int16_t>(n->value);
  if (t == 0) return;
  const auto* info = node_info_as<cinfo_boxstyle>(n);
  // A node without box info gets style 0, the plain rectangle.
  const int32_t style = info ? info->style : 0;
  const float s = eps_level_points(run.doc, n);
  const double sd = run.doc.to_device(s);
  const double L = p->box.left, T = p->box.top, R = p->box.right, B = p->box.bottom;
  const double W = std::abs(R - L), H = std::abs(B - T);
  const double one = run.doc.to_device(1.0f);
  double rx = std::max<double>(run.doc.unit_to_device(run.doc.get_spacing(137), s), one);
  double ry = std::max<double>(run.doc.unit_to_device(run.doc.get_spacing(138), s), one);
  // The radii are at least one point but never more than half a side, so opposite corners cannot
  // overlap. The upper limit comes last and wins in a tiny box.
  rx = std::min(rx, W / 2);
  ry = std::min(ry, H / 2);
  const double a = round_to_int(rx / 2);
  const double b = round_to_int(ry / 2);
  // The horizontal shift of a slanted side: H 640, rx 32 and sd 320 give 64. The limit keeps two
  // slants from crossing, leaving a side at least t long between them.
  const double sl = std::min(sd > 0 ? H * rx / sd : 0.0, W / 2 - t);
  // A stroke is centred on its path, so the path is drawn in by half the thickness to keep the ink
  // inside the box. With L 0 and t 10 the path runs at 5 and the ink covers 0 to 10.
  const double k = t / 2;
  const double xl = L + k, xr = R - k, yt = T + k, yb = B - k;
  const double cx = (L + R) / 2, cy = (T + B) / 2;
  const double rho = (B - T) / 2;
  const auto full = static_cast<double>(n->value);

  // Each style draws two sides: 1 left and top, 2 top and right, 3 left and bottom, 4 right and
  // bottom, 5 top and bottom, 6 left and right.
  if (style == 1 || style == 3 || style == 6) bar(run, out, L, T, L + full, B);
  if (style == 1 || style == 2 || style == 5) bar(run, out, L, T, R, T + full);
  if (style == 2 || style == 4 || style == 6) bar(run, out, R - full, T, R, B);
  if (style == 3 || style == 4 || style == 5) bar(run, out, L, B - full, R, B);

  auto oval = [&]() {
    append_points(out, {t, L + W / 2, T + H / 2, W / 2 - t / 4, H / 2 - t / 4});
    out += "0 360 BUZ0oval\r";
    run.mark(eps_proc::oval);
  };
  auto rrect = [&](double rw, double rh, bool inward) {
    append_points(out, {t, L, T, W - k, H - k, rw, rh});
    out += inward ? "BUZ0rRrect\r" : "BUZ0rrect\r";
    // The mark must follow the procedure name chosen above, or the header would lack that
    // procedure.
    run.mark(inward ? eps_proc::rRrect : eps_proc::rrect);
  };
  const double q5 = eps_q5();
  switch (style) {
    case 0:
      // rectstroke is a PostScript operator, so no procedure group is marked. The width W - t puts
      // the right edge of the ink at xl + W - t + k = R.
      append_points(out, {t});
      out += "setlinewidth ";
      append_points(out, {xl, yt, W - t, H - t});
      out += "rectstroke\r";
      break;
    case 7:
      // The circle is placed from the width and the top edge alone; H plays no part.
      append_points(out, {t, L + W / 2, T + W / 2, W / 2 - t / 4});
      out += "BUZ0circle\r";
      run.mark(eps_proc::circle);
      break;
    case 8: oval(); break;
    case 9:
      // A wide box gets ends rounded by nearly half its height: 400 by 200 with t 8 gives radii of
      // 98. Otherwise an ellipse fills it.
      if (W > H) {
        rrect(H / 2 - t / 4, H / 2 - t / 4, false);
      } else {
        oval();
      }
      break;
    case 10: rrect(rx, ry, false); break;
    case 11: rrect(rx, ry, true); break;
    case 12:
      stroke_path(out, t, {{xl + rx, yt}, {xr - rx, yt}, {xr, yt + ry}, {xr, yb - ry}, {xr - rx, yb}, {xl + rx, yb},
                           {xl, yb - ry}, {xl, yt + ry}});
      break;
    case 13:
      stroke_path(out, t, {{xl + rx, yt}, {xr - rx, yt}, {xr - rx, yt + ry}, {xr, yt + ry}, {xr, yb - ry},
                           {xr - rx, yb - ry}, {xr - rx, yb}, {xl + rx, yb}, {xl + rx, yb - ry}, {xl, yb - ry},
                           {xl, yt + ry}, {xl + rx, yt + ry}});
      break;
    case 14:
      // Each corner is two equal steps. They use 2 * a and 2 * b, not rx and ry, because a and b
      // are already rounded.
      stroke_path(out, t, {{xl + 2 * a, yt}, {xr - 2 * a, yt}, {xr - 2 * a, yt + b}, {xr - a, yt + b},
                           {xr - a, yt + 2 * b}, {xr, yt + 2 * b}, {xr, yb - 2 * b}, {xr - a, yb - 2 * b},
                           {xr - a, yb - b}, {xr - 2 * a, yb - b}, {xr - 2 * a, yb}, {xl + 2 * a, yb},
                           {xl + 2 * a, yb - b}, {xl + a, yb - b}, {xl + a, yb - 2 * b}, {xl, yb - 2 * b},
                           {xl, yt + 2 * b}, {xl + a, yt + 2 * b}, {xl + a, yt + b}, {xl + 2 * a, yt + b}});
      break;
    case 15:
      // The path crosses itself near each corner to form small loops, so the order of the corners
      // must be kept.
      stroke_path(out, t, {{xl + 2 * a, yt}, {xr - 2 * a, yt}, {xr - 2 * a, yt + b}, {xr, yt + b}, {xr, yt},
                           {xr - a, yt}, {xr - a, yt + 2 * b}, {xr, yt + 2 * b}, {xr, yb - 2 * b},
                           {xr - a, yb - 2 * b}, {xr - a, yb}, {xr, yb}, {xr, yb - b}, {xr - 2 * a, yb - b},
                           {xr - 2 * a, yb}, {xl + 2 * a, yb}, {xl + 2 * a, yb - b}, {xl, yb - b}, {xl, yb},
                           {xl + a, yb}, {xl + a, yb - 2 * b}, {xl, yb - 2 * b}, {xl, yt + 2 * b},
                           {xl + a, yt + 2 * b}, {xl + a, yt}, {xl, yt}, {xl, yt + b}, {xl + 2 * a, yt + b}});
      break;
    case 16:
    case 18: stroke_path(out, t, {{cx, yt}, {xr, yb}, {xl, yb}}); break;
    case 17: stroke_path(out, t, {{xl, yt}, {xr, cy}, {xl, yb}}); break;
    case 19: stroke_path(out, t, {{xl, yt}, {xr, yb}, {xl, yb}}); break;
    case 20:
    case 22: stroke_path(out, t, {{xr, yt}, {cx, yb}, {xl, yt}}); break;
    case 21: stroke_path(out, t, {{xr, yt}, {xl, cy}, {xr, yb}}); break;
    case 23: stroke_path(out, t, {{xr, yt}, {xl, yb}, {xr, yb}}); break;
    case 24: stroke_path(out, t, {{cx, yt}, {xl, cy}, {cx, yb}, {xr, cy}}); break;
    // Styles 25 and 27 are parallelograms leaning opposite ways; 26 and 28 are trapezoids, short
    // at the top and at the bottom.
    case 25: stroke_path(out, t, {{xl + sl, yt}, {xr, yt}, {xr - sl, yb}, {xl, yb}}); break;
    case 26: stroke_path(out, t, {{xl + sl, yt}, {xr - sl, yt}, {xr, yb}, {xl, yb}}); break;
    case 27: stroke_path(out, t, {{xl, yt}, {xr - sl, yt}, {xr, yb}, {xl + sl, yb}}); break;
    case 28: stroke_path(out, t, {{xl, yt}, {xr, yt}, {xr - sl, yb}, {xl + sl, yb}}); break;
    case 29:
      // q5 is about 0.095. For rho 100 the radius grows to 109.5 and the centre moves down 9.5, so
      // the top corner stays at T, less the half thickness, and the flat base comes within 2 of B.
      stroke_path(out, t, polygon(cx, cy + rho * q5, rho * (1 + q5) - k, -std::numbers::pi / 2, 5), true);
      break;
    case 30: stroke_path(out, t, polygon(cx, cy, rho - k, -std::numbers::pi / 2, 6), true); break;
    case 31: stroke_path(out, t, {{xl + sl, yt}, {xr - sl, yt}, {xr, cy}, {xr - sl, yb}, {xl + sl, yb}, {xl, cy}}); break;
    case 32: stroke_path(out, t, {{xl, yt}, {xr - sl, yt}, {xr, cy}, {xr - sl, yb}, {xl, yb}, {xl + sl, cy}}); break;
    case 33: stroke_path(out, t, {{xl, yt}, {xr, yt}, {xr - sl, cy}, {xr, yb}, {xl, yb}, {xl + sl, cy}}); break;
    case 34: stroke_path(out, t, {{xl + sl, yt}, {xr, yt}, {xr - sl, cy}, {xr, yb}, {xl + sl, yb}, {xl, cy}}); break;
    case 35: {
      std::vector<pt> o = polygon(cx, cy, rho * (1 + 2 * eps_q8()) - k, std::numbers::pi / 8, 8);
      // Whole points left between the octagon's upright sides and the box; zero when the box is
      // too narrow.
      const double dr = std::trunc(std::max(0.0, R / 32 - o[6].x));
      const double dl = std::trunc(std::max(0.0, o[2].x - L / 32));
      // Corners 1 to 4 are the left half and move left, the others move right. This widens the
      // octagon to the box while its slanted sides keep their shape.
      for (int i = 0; i < 8; ++i) o[i].x += (i >= 1 && i <= 4) ? -dl : dr;
      stroke_path(out, t, o, true);
      break;
    }
    case 36: {
      const std::vector<pt> o = polygon(cx, cy + rho * q5, rho * (1 + q5) - k, -std::numbers::pi / 2, 5);
      // The inner corners of the star. The difference of heights is in points, so 32 turns it back
      // into layout units; the radius comes to about 1.118 * 0.345 = 0.386 of the outer one.
      // Starting half a turn from the outer pentagon puts each inner corner between two tips.
      const std::vector<pt> i = polygon(cx, cy + rho * q5, (o[1].y - o[0].y) * 32 * (q5 + 0.25),
                                        5 * std::numbers::pi / 2, 5);
      // Tips and inner corners must alternate. The two upper inner corners take the height of tip
      // 0, which makes the top edges of the side arms level.
      stroke_path(out, t, {o[0], i[3], o[1], i[4], o[2], i[0], o[3], {i[1].x, o[0].y}, o[4], {i[2].x, o[0].y}},
                  true);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void eps_write_frame(eps_context& run, std::string& out, epsf_t* first) {
  // The line group is marked even when no item draws a bar.
  run.mark(eps_proc::line);
  for (epsf_t* p = first; p && p->node; p = p->next) write_frame(run, out, p);
}
