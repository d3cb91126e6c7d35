/*
 * Appends elliptical arcs and rounded rectangles to the current libharu path and draws whole
 * radical signs. The rectangle outline chains four quarter arcs with straight edges and leaves
 * painting to the caller. Both take body coordinates and flip y through the state's Y. The radical
 * instead moves the origin, so its y grows upwards, and does its own stroking inside a saved
 * graphics state.
 */
#include "export/pdf/pdf_paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr double k_degree = std::numbers::pi / 180;

struct body_point {
  double x;
  double y;
};

float fx(double v) { return static_cast<float>(v); }
float pdf_float(const std::string& token) { return static_cast<float>(pdf_number(token)); }

}  // namespace

// With y pointing down, growing angles turn clockwise on the page: 0 is the right end, 90 the
// bottom. An a1 below a0 runs the other way, as step and k both turn negative.
void pdf_arc_path(cpdf_writer::state& s, double cx, double cy, double rx, double ry, double a0, double a1,
                  bool move) {
  auto at = [&](double a) { return body_point{cx + rx * std::cos(a), cy + ry * std::sin(a)}; };
  // The tangent's direction, scaled for the Bezier control points.
  auto slope = [&](double a) { return body_point{-rx * std::sin(a), ry * std::cos(a)}; };
  const double sweep = (a1 - a0) * k_degree;
  // The 1e-9 keeps a quarter turn that rounds to a hair above pi/2 in one piece. The lower bound
  // of 1 covers a zero sweep, which would otherwise divide by zero below.
  const int32_t pieces = std::clamp(static_cast<int32_t>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)),
                                    1, 64);
  const double step = sweep / pieces;
  // Length of the control arms relative to the tangent; a 90 degree piece gives 4/3 * tan(22.5
  // degrees), about 0.5523.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  double a = a0 * k_degree;
  const body_point first = at(a);
  if (move) {
    HPDF_Page_MoveTo(s.page, fx(first.x), s.Y(first.y));
  } else {
    HPDF_Page_LineTo(s.page, fx(first.x), s.Y(first.y));
  }
  for (int32_t i = 0; i < pieces; ++i) {
    const double b = a + step;
    const body_point p0 = at(a), p3 = at(b), d0 = slope(a), d3 = slope(b);
    HPDF_Page_CurveTo(s.page, fx(p0.x + k * d0.x), s.Y(p0.y + k * d0.y), fx(p3.x - k * d3.x), s.Y(p3.y - k * d3.y),
                      fx(p3.x), s.Y(p3.y));
    a = b;
  }
}

void pdf_rounded_rect_path(cpdf_writer::state& s, double xt, double yt, double w, double h, double rw, double rh,
                           bool inward) {
  auto line = [&](double x, double y) { HPDF_Page_LineTo(s.page, fx(x), s.Y(y)); };
  if (!inward) {
    // Clockwise from the top edge. Each arc starts where the edge before it stops: a 100 by 50 box
    // at (0, 0) with radii 10 has its first arc from (90, 0) to (100, 10).
    HPDF_Page_MoveTo(s.page, fx(xt + rw), s.Y(yt));
    line(xt + w - rw, yt);
    pdf_arc_path(s, xt + w - rw, yt + rh, rw, rh, 270, 360, false);
    line(xt + w, yt + h - rh);
    pdf_arc_path(s, xt + w - rw, yt + h - rh, rw, rh, 0, 90, false);
    line(xt + rw, yt + h);
    pdf_arc_path(s, xt + rw, yt + h - rh, rw, rh, 90, 180, false);
    line(xt, yt + rh);
    pdf_arc_path(s, xt + rw, yt + rh, rw, rh, 180, 270, false);
  } else {
    // Anticlockwise here: the arc centred on the top-left corner runs from (xt + rw, yt) to (xt,
    // yt + rh), which cuts into the box.
    HPDF_Page_MoveTo(s.page, fx(xt + w - rw), s.Y(yt));
    line(xt + rw, yt);
    pdf_arc_path(s, xt, yt, rw, rh, 0, 90, false);
    line(xt, yt + h - rh);
    pdf_arc_path(s, xt, yt + h, rw, rh, 270, 360, false);
    line(xt + w - rw, yt + h);
    pdf_arc_path(s, xt + w, yt + h, rw, rh, 180, 270, false);
    line(xt + w, yt + rh);
    pdf_arc_path(s, xt + w, yt, rw, rh, 90, 180, false);
  }
  HPDF_Page_ClosePath(s.page);
}

bool pdf_radical(cpdf_writer::state& s, const pdf_tokens& t, bool right_to_left) {
  const double u = pdf_number(t[2]);
  if (u == 0) {
    s.error = pdf_error_eps;
    return false;
  }
  // Lengths become multiples of u so that they add to the rates, and P scales the sums back: with
  // u 12, a length of 240 is 20 and a rate of 0.5 comes out as 6 points.
  const double r1 = pdf_number(t[0]) / u, r2 = pdf_number(t[1]) / u;
  const double thick = pdf_number(t[5]) / u, thick3 = pdf_number(t[12]) / u;
  const double rate1 = pdf_number(t[7]), rate2 = pdf_number(t[8]), rate3 = pdf_number(t[9]), rate4 = pdf_number(t[10]), rate5 = pdf_number(t[11]);
  auto P = [&](double a, double b) { return std::pair<float, float>(static_cast<float>(a * u), static_cast<float>(b * u)); };
  auto move = [&](double a, double b) { auto p = P(a, b); HPDF_Page_MoveTo(s.page, p.first, p.second); };
  auto line = [&](double a, double b) { auto p = P(a, b); HPDF_Page_LineTo(s.page, p.first, p.second); };
  HPDF_Page_GSave(s.page);
  HPDF_Page_Concat(s.page, 1, 0, 0, 1, pdf_float(t[3]), s.Y(pdf_number(t[4])));
  if (right_to_left) {
    HPDF_Page_SetLineWidth(s.page, pdf_float(t[5]));
    move(0, r2 - thick);
    line(r1 - rate2 - rate1 + thick3, r2 - thick);
    line(r1 - rate1, 0);
    HPDF_Page_Stroke(s.page);
  } else {
    const double h = r2 * rate4;
    HPDF_Page_SetLineWidth(s.page, 0);
    move(thick3, h);
    line(thick3 + rate1, h + r2 * rate5);
    line(rate3 + thick3, 0);
    line(rate2 + thick3, r2 - thick);
    line(r1, r2 - thick);
    line(r1, r2);
    line(rate3, r2);
    // Continues the short first stroke's slope from (0, h) to x = rate3; a rate1 of 0 has no slope
    // to divide by.
    line(rate3, rate1 == 0 ? h + r2 * rate5 : h + r2 * rate5 * rate3 / rate1);
    line(0, h);
    HPDF_Page_Clip(s.page);
    HPDF_Page_EndPath(s.page);
    // This second clip intersects the first, and both last until the GRestore.
    move(thick3, 0);
    line(thick3, h);
    line(0, h + thick3);
    line(0, r2);
    line(r1, r2);
    line(r1, 0);
    HPDF_Page_Clip(s.page);
    HPDF_Page_EndPath(s.page);
    // Strokes are centred on their path, so the width is doubled where the clip hides one half:
    // the bar's line at r2 - thick shows only up to r2.
    HPDF_Page_SetLineWidth(s.page, 2 * pdf_float(t[6]));
    move(thick3, h);
    line(thick3 + rate1, h + r2 * rate5);
    line(rate3 + thick3, 0);
    HPDF_Page_Stroke(s.page);
    HPDF_Page_SetLineWidth(s.page, 2 * pdf_float(t[5]));
    move(rate3 + thick3, 0);
    line(rate2 + thick3, r2 - thick);
    line(r1, r2 - thick);
    HPDF_Page_Stroke(s.page);
  }
  HPDF_Page_GRestore(s.page);
  return s.ok();
}
