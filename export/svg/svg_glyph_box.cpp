// The box glyph: the enclosure of a box template, shaped by its box style
// (frame sides, circle, ellipse, rounded and cut corners, triangles,
// parallelograms, polygons, a star), or a crossed-out outline for a style
// the writer does not know.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cunit.h"
#include "core/services/layout_numbers.h"
#include "export/eps/eps_geometry.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_path.h"
#include "export/svg/svg_writer.h"

namespace {

// Turns layout units into points, 32 to the point: 80 gives 2.5.
std::string n32(double layout) { return format_svg_number(static_cast<float>(layout) * 0.03125f); }

// Polygon points (already in points) scaled back to layout units.
std::vector<svg_point> to_layout(const std::vector<std::pair<float, float>>& pts) {
  std::vector<svg_point> out;
  for (const auto& [x, y] : pts) out.emplace_back(x * 32.0, y * 32.0);
  return out;
}

}  // namespace

// Draws each box of the list in one of three ways: styles 0 to 6 as filled bars, 7 to 36 as one
// stroked shape, any other as a crossed-out frame. The node's value is the line thickness in
// layout units, and 0 draws nothing.
void svg_writer::write_box_glyph(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const int32_t V = n->value;
    if (V == 0) continue;
    const auto* info = node_info_as<cinfo_boxstyle>(n);
    // A node without box style data counts as style 0, the full frame.
    const int32_t style = info ? info->style : 0;
    const double l = p->box.left, t = p->box.top, r = p->box.right, b = p->box.bottom;
    const double w = p->box.width(), h = p->box.height();
    // A stroke is centred on its path, so a path v inside the box keeps it within: thickness 40 on
    // a path at l + 20 paints from l to l + 40.
    const double v = 0.5 * V;
    const double mx = (t + b) / 2, cxm = (l + r) / 2;
    const std::string color = color_text(n->color);

    if (style >= 0 && style <= 6) {
      // One row per style, in the order left, top, right, bottom: row 1 draws left and top, row 5
      // top and bottom.
      static constexpr bool sides[7][4] = {{true, true, true, true},   {true, true, false, false},
                                           {false, true, true, false}, {true, false, false, true},
                                           {false, false, true, true}, {false, true, false, true},
                                           {true, false, true, false}};
      // The bars lie inside the box and run its full length, so two of them overlap at a shared
      // corner and leave no gap there.
      if (sides[style][0]) filled_bar(l, t, l + V, b, n);
      if (sides[style][1]) filled_bar(l, t, r, t + V, n);
      if (sides[style][2]) filled_bar(r - V, t, r, b, n);
      if (sides[style][3]) filled_bar(l, b - V, r, b, n);
      continue;
    }
    auto stroke = [&](svg_element& e) {
      e.set_attribute("stroke-width", n32(V));
      e.set_attribute("stroke", color);
      e.set_attribute("fill", "none");
    };
    auto path = [&](const std::string& d) {
      svg_element e = element("path");
      e.set_attribute("d", d);
      stroke(e);
    };
    if (style < 0 || style > 36) {
      svg_element e = element("path");
      // The first five points trace the frame; the second "M" starts a separate line from the
      // bottom left to the top right corner.
      e.set_attribute("d", svg_path_text({{l + v, t + v}, {l + v, b - v}, {r - v, b - v}, {r - v, t + v}, {l + v, t + v},
                                 {l + v, b - v}, {r - v, t + v}},
                                {"M ", " L ", " L ", " L ", " L ", "  M ", " L "}) +
                              " ");
      e.set_attribute("stroke-width", n32(V / 2.0));
      e.set_attribute("stroke", color);
      e.set_attribute("fill", "none");
      continue;
    }

    // The font size at the node's level, in points and as a device length; the corner sizes and
    // the slant follow from it.
    const float S = cunit::to_points(doc.get_size(n->get_size_level()), doc.get_full_size());
    const double Sd = doc.to_device(S);
    double cx = doc.unit_to_device(doc.get_spacing(137), S);
    double cy = doc.unit_to_device(doc.get_spacing(138), S);
    // No slant from a zero font size.
    double d = Sd > 0 ? h * std::max(cx, 1.0) / Sd : 0;
    // The slant d is taken from cx before this clamp, so limiting a corner does not alter it: h
    // 640, cx 96 and Sd 384 give 160. In style 12 a cut is held to half the side less V: w 100 and
    // V 20 allow 30, which leaves a top edge of 20.
    if (style == 12) {
      cx = std::max(0.0, std::min(std::max(cx, 1.0), w / 2 - V));
      cy = std::max(0.0, std::min(std::max(cy, 1.0), h / 2 - V));
    } else if (style >= 10 && style <= 15) {
      cx = std::min(std::max(cx, 1.0), w / 2);
      cy = std::min(std::max(cy, 1.0), h / 2);
    }
    // Half a corner, rounded, is one stair of styles 14 and 15: cx 24.6 gives rx 12, and two
    // stairs measure 24, not 24.6.
    const double rx = round_to_int(cx * 0.5), ry = round_to_int(cy * 0.5);
    // These shapes take d off both sides, so it is limited lest the two points pass each other: w
    // 200 and V 20 allow 80, which puts them 90 from either side.
    if (style == 26 || style == 28 || (style >= 31 && style <= 34)) d = std::max(0.0, std::min(d, w / 2 - V));
    auto ellipse = [&]() {
      svg_element e = element("ellipse");
      e.set_attribute("cx", n32(w * 0.5 + l));
      e.set_attribute("cy", n32(h * 0.5 + t));
      // SVG treats a negative radius as an error, so a line thicker than the box is given 0.
      e.set_attribute("rx", n32(std::max(0.0, w * 0.5 - v)));
      e.set_attribute("ry", n32(std::max(0.0, h * 0.5 - v)));
      stroke(e);
    };
    auto rect = [&](double rrx, double rry) {
      svg_element e = element("rect");
      e.set_attribute("x", n32(l));
      e.set_attribute("y", n32(t));
      e.set_attribute("width", n32(std::max(0.0, w - v)));
      e.set_attribute("height", n32(std::max(0.0, h - v)));
      e.set_attribute("rx", n32(std::max(0.0, rrx)));
      e.set_attribute("ry", n32(std::max(0.0, rry)));
      stroke(e);
    };
    auto closed = [&](const std::vector<svg_point>& pts) { path(svg_path(pts, true)); };
    const double e5 = h * eps_q5() / 2;
    auto pentagon = [&]() {
      // Moving the centre down by e5 and lengthening the radius by e5 cancel out at the top:
      // centre less radius is mx - h / 2 + v, which is t + v.
      return regular_polygon_points(static_cast<float>(cxm / 32), static_cast<float>((mx + e5) / 32),
                                    static_cast<float>((h / 2 + e5 - v) / 32), -std::numbers::pi / 2, 5);
    };
    // Styles 7 to 36 remain at this point; the others have already gone on to the next item.
    switch (style) {
      case 7: {
        svg_element e = element("circle");
        e.set_attribute("cx", n32(l + (r - l) * 0.5));
        e.set_attribute("cy", n32(t + (b - t) * 0.5));
        e.set_attribute("r", n32(std::max(0.0, w * 0.5 - v)));
        stroke(e);
        break;
      }
      case 8: ellipse(); break;
      case 9:
        if (w > h) {
          // The rectangle is drawn h - V / 2 high, and this radius is half of that, so the ends
          // are half circles: h 200 and V 40 give height 180 and radius 90.
          rect(h * 0.5 - V * 0.25, h * 0.5 - V * 0.25);
        } else {
          ellipse();
        }
        break;
      case 10: rect(cx, cy); break;
      case 11: {
        // Radii and the straight runs clamped at 0: the format's own minus
        // signs must not meet negative numbers.
        const double a = std::max(0.0, cx - v), c = std::max(0.0, cy - v);
        const double run = std::max(0.0, h - 2 * cy);
        auto f = [](double layout) { return svg_fixed(layout); };
        // The outline runs clockwise while the arcs have sweep flag 0, which bends the corners
        // into the box. Arcs and upright runs are relative, the top and bottom edges absolute.
        path("M " + f(l + cx + v) + " " + f(t + v) + " L " + f(r - (cx - v)) + " " + f(t + v) + "  a " + f(a) + " " +
             f(c) + " 0 0 0 " + f(a) + " " + f(c) + "  l " + f(0) + " " + f(run) + "  a " + f(a) + " " + f(c) +
             " 0 0 0 -" + f(a) + " " + f(c) + "  L " + f(l + cx + v) + " " + f(b - v) + "   a " + f(a) + " " + f(c) +
             " 0 0 0 -" + f(a) + " -" + f(c) + "  l " + f(0) + " -" + f(run) + "   a " + f(a) + " " + f(c) +
             " 0 0 0 " + f(a) + " -" + f(c) + "  z");
        break;
      }
      case 12:
        closed({{l + v + cx, t + v}, {r - v - cx, t + v}, {r - v, t + v + cy}, {r - v, b - v - cy},
                {r - v - cx, b - v}, {l + v + cx, b - v}, {l + v, b - v - cy}, {l + v, t + v + cy}});
        break;
      case 13: {
        // Each corner has three points, the middle one set in by cx and cy, which cuts a
        // rectangular notch.
        const std::vector<svg_point> pts = {
            {l + v + cx, t + v},      {r - v - cx, t + v},      {r - v - cx, t + v + cy}, {r - v, t + v + cy},
            {r - v, b - v - cy},      {r - v - cx, b - v - cy}, {r - v - cx, b - v},      {l + v + cx, b - v},
            {l + v + cx, b - v - cy}, {l + v, b - v - cy},      {l + v, t + v + cy},      {l + v + cx, t + v + cy}};
        path(svg_path_text(pts, svg_separators(pts.size())) + "  z");
        break;
      }
      case 14:
      case 15: {
        const double R2 = 2 * rx, Y2 = 2 * ry;
        // Style 14 climbs each corner in two stairs of rx by ry. Style 15 goes out to the corner
        // point and back, so its line crosses itself rx and ry away from the corner.
        const std::vector<svg_point> pts =
            style == 14
                ? std::vector<svg_point>{{l + v + R2, t + v}, {r - v - R2, t + v}, {r - v - R2, t + v + ry},
                                         {r - v - rx, t + v + ry}, {r - v - rx, t + v + Y2}, {r - v, t + v + Y2},
                                         {r - v, b - v - Y2}, {r - v - rx, b - v - Y2}, {r - v - rx, b - v - ry},
                                         {r - v - R2, b - v - ry}, {r - v - R2, b - v}, {l + v + R2, b - v},
                                         {l + v + R2, b - v - ry}, {l + v + rx, b - v - ry}, {l + v + rx, b - v - Y2},
                                         {l + v, b - v - Y2}, {l + v, t + v + Y2}, {l + v + rx, t + v + Y2},
                                         {l + v + rx, t + v + ry}, {l + v + R2, t + v + ry}}
                : std::vector<svg_point>{{l + v + R2, t + v}, {r - v - R2, t + v}, {r - v - R2, t + v + ry},
                                         {r - v, t + v + ry}, {r - v, t + v}, {r - v - rx, t + v},
                                         {r - v - rx, t + v + Y2}, {r - v, t + v + Y2}, {r - v, b - v - Y2},
                                         {r - v - rx, b - v - Y2}, {r - v - rx, b - v}, {r - v, b - v},
                                         {r - v, b - v - ry}, {r - v - R2, b - v - ry}, {r - v - R2, b - v},
                                         {l + v + R2, b - v}, {l + v + R2, b - v - ry}, {l + v, b - v - ry},
                                         {l + v, b - v}, {l + v + rx, b - v}, {l + v + rx, b - v - Y2},
                                         {l + v, b - v - Y2}, {l + v, t + v + Y2}, {l + v + rx, t + v + Y2},
                                         {l + v + rx, t + v}, {l + v, t + v}, {l + v, t + v + ry},
                                         {l + v + R2, t + v + ry}};
        // Four runs, each after two blanks and ending with two more.
        const size_t run = pts.size() / 4;
        std::vector<const char*> s = svg_separators(pts.size());
        // The lists hold 20 and 28 points, so a run is 5 or 7 long; a change must keep the four
        // runs equal for the wider separators to fall between them.
        for (size_t k = 1; k < 4; ++k) s[k * run] = "    L ";
        path(svg_path_text(pts, s) + "  z");
        break;
      }
      // Styles 16 and 18 share one triangle, as do 20 and 22; 17 and 21 have their tip at half
      // height, 19 and 23 a right angle at a bottom corner.
      case 16: case 18: closed({{cxm, t + v}, {r - v, b - v}, {l + v, b - v}}); break;
      case 17: closed({{l + v, t + v}, {r - v, mx}, {l + v, b - v}}); break;
      case 19: closed({{l + v, t + v}, {r - v, b - v}, {l + v, b - v}}); break;
      case 20: case 22: closed({{r - v, t + v}, {cxm, b - v}, {l + v, t + v}}); break;
      case 21: closed({{r - v, t + v}, {l + v, mx}, {r - v, b - v}}); break;
      case 23: closed({{r - v, t + v}, {l + v, b - v}, {r - v, b - v}}); break;
      case 24: closed({{cxm, t + v}, {l + v, mx}, {cxm, b - v}, {r - v, mx}}); break;
      // Styles 25 and 27 shift the top against the bottom by d, to the right and to the left; 26
      // and 28 shorten the top or the bottom by d at both ends.
      case 25: closed({{l + d + v, t + v}, {r - v, t + v}, {r - d - v, b - v}, {l + v, b - v}}); break;
      case 26: closed({{l + d + v, t + v}, {r - d - v, t + v}, {r - v, b - v}, {l + v, b - v}}); break;
      case 27: closed({{l + v, t + v}, {r - d - v, t + v}, {r - v, b - v}, {l + d + v, b - v}}); break;
      case 28: closed({{l + v, t + v}, {r - v, t + v}, {r - d - v, b - v}, {l + d + v, b - v}}); break;
      case 29: closed(to_layout(pentagon())); break;
      case 30:
        // The radius comes from the height alone; the box's width just moves the centre.
        closed(to_layout(regular_polygon_points(static_cast<float>(cxm / 32), static_cast<float>(mx / 32),
                                                static_cast<float>((h / 2 - v) / 32), -std::numbers::pi / 2, 6)));
        break;
      // In styles 31 to 34 the middle of a side lies d further out than its ends for a point, or d
      // further in for a notch: 31 has two points, 33 two notches, 32 and 34 one of each.
      case 31: closed({{l + d + v, t + v}, {r - d - v, t + v}, {r - v, mx}, {r - d - v, b - v}, {l + d + v, b - v}, {l + v, mx}}); break;
      case 32: closed({{l + v, t + v}, {r - d - v, t + v}, {r - v, mx}, {r - d - v, b - v}, {l + v, b - v}, {l + d + v, mx}}); break;
      case 33: closed({{l + v, t + v}, {r - v, t + v}, {r - d - v, mx}, {r - v, b - v}, {l + v, b - v}, {l + d + v, mx}}); break;
      case 34: closed({{l + d + v, t + v}, {r - v, t + v}, {r - d - v, mx}, {r - v, b - v}, {l + d + v, b - v}, {l + v, mx}}); break;
      case 35: {
        std::vector<std::pair<float, float>> P = regular_polygon_points(
            static_cast<float>(cxm / 32), static_cast<float>(mx / 32),
            static_cast<float>((h / 2 + h * eps_q8() - v) / 32), std::numbers::pi / 8, 8);
        // Widened to the box by whole points.
        const float eR = std::trunc(std::max(0.0f, static_cast<float>(r / 32) - P[6].first));
        // Dropping the fraction keeps the shift within the room there is: 7.3 points move the side
        // by 7. Without room the shift is 0, so the octagon is not narrowed.
        const float eL = std::trunc(std::max(0.0f, P[2].first - static_cast<float>(l / 32)));
        // Points 1 to 4 move left together and 5, 6, 7 and 0 right, so the sides 0-1 and 4-5 grow
        // and the others keep their shape.
        for (int32_t i = 0; i < 8; ++i) P[static_cast<size_t>(i)].first += (i >= 1 && i <= 4) ? -eL : eR;
        // The closing point is added after the shift, or it would miss eR.
        P.push_back(P[0]);
        path(svg_path_text(to_layout(P), svg_separators(9, 5)) + " z");
        break;
      }
      case 36: {
        const std::vector<std::pair<float, float>> O = pentagon();
        const float k = O[1].second - O[0].second;
        // The inner radius is derived from k, the height between outer points 0 and 1; the start
        // angle 5 pi / 2 points opposite to the outer -pi / 2.
        const std::vector<std::pair<float, float>> I = regular_polygon_points(
            static_cast<float>(cxm / 32), static_cast<float>((mx + e5) / 32),
            static_cast<float>(k * eps_q5() + k / 4), 5 * std::numbers::pi / 2, 5);
        // The two inner points beside O[4] take their height from O[0], so they are level with it.
        // O[0] repeated at the end makes 11 points, the count passed to svg_separators.
        const std::vector<std::pair<float, float>> star = {O[0], I[3], O[1], I[4], O[2], I[0], O[3],
                                                           {I[1].first, O[0].second}, O[4],
                                                           {I[2].first, O[0].second}, O[0]};
        path(svg_path_text(to_layout(star), svg_separators(11, 5)) + " z");
        break;
      }
      default: break;
    }
  }
}
