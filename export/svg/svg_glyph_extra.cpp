// Shapes past the glyph subtypes of this program: trapezoids, wedges,
// triangles, arcs, outlines, a dashed rule, hooked vertical arrows, open
// boxes, bar groups, zigzags and a marker line.
#include <algorithm>
#include <cstdlib>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_path.h"
#include "export/svg/svg_writer.h"
#include "glyphs/arrowhead_outline.h"

namespace {

// Bound on dashes and zigzag points a degenerate box could ask for.
constexpr int32_t k_max_points = 4096;

struct box_values {
  double l, t, r, b, w, h;
  // hV drops the half unit of an odd value while v keeps it: a value of 5 gives 2 and 2.5. Points
  // inset by hV therefore stay on whole units.
  int32_t V, hV;
  double v;
  // p and its node are read without a test, so the list loops must check both before building
  // this.
  explicit box_values(const epsf_t* p)
      : l(p->box.left),
        t(p->box.top),
        r(p->box.right),
        b(p->box.bottom),
        w(p->box.width()),
        h(p->box.height()),
        V(p->node->value),
        hV(p->node->value / 2),
        v(p->node->value * 0.5) {}
};

// The subtype of the node's parent when that is a template, else -1.
int32_t parent_template(const ceq* n) {
  return n->parent && n->parent->kind == ceq_kind_template ? n->parent->subtype : -1;
}

// The number of separators has to match the number of points, hence the size passed on. Nothing
// closes the path, unlike the svg_path calls that pass true.
std::string open_path(std::initializer_list<svg_point> pts) {
  return svg_path_text(std::vector<svg_point>(pts), svg_separators(pts.size())) + " ";
}

}  // namespace

void svg_writer::write_trapezoid_open_top(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    // The legs run inwards by three quarters of the box height, so their slope does not depend on
    // the width: a height of 100 moves each inner corner 75 units. The level side is inset by half
    // the value, while the open ends stay on the box edge.
    const int32_t q = 3 * p->box.height() / 4;
    stroked_path(open_path({{x.l + x.hV, x.t}, {x.l + x.hV + q, x.b - x.hV}, {x.r - x.hV - q, x.b - x.hV},
                            {x.r - x.hV, x.t}}),
                 p->node);
  }
}

void svg_writer::write_trapezoid_open_bottom(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    const int32_t q = 3 * p->box.height() / 4;
    stroked_path(open_path({{x.l + x.hV, x.b}, {x.l + x.hV + q, x.t + x.hV}, {x.r - x.hV - q, x.t + x.hV},
                            {x.r - x.hV, x.b}}),
                 p->node);
  }
}

void svg_writer::write_vee(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    // The width is halved as an integer before it joins the doubles, so a width of 101 puts the
    // apex 50 units in.
    stroked_path(open_path({{x.l, x.t}, {x.l + p->box.width() / 2, x.b}, {x.r, x.t}}), p->node);
  }
}

void svg_writer::write_wedge(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    stroked_path(open_path({{x.l, x.b}, {x.l + p->box.width() / 2, x.t}, {x.r, x.b}}), p->node);
  }
}

void svg_writer::write_triangle_down(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    // Passing true closes the outline; the points are the same three as in write_vee.
    stroked_path(svg_path({{x.l, x.t}, {x.l + p->box.width() / 2, x.b}, {x.r, x.t}}, true) + " ", p->node);
  }
}

void svg_writer::write_triangle_up(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    stroked_path(svg_path({{x.l, x.b}, {x.l + p->box.width() / 2, x.t}, {x.r, x.b}}, true) + " ", p->node);
  }
}

namespace {

// "M x y Arx ry 0 f f x y" of an arc between two points, radii clamped at 0.
std::string arc(const box_values& x, double y, const char* flags) {
  // The integer copies make the ratio below a whole-number division: 399 by 100 gives 3 and stays
  // as it is, 400 by 100 gives 4 and is raised. The test h > 0 must come first, as it guards that
  // division.
  const int32_t w = static_cast<int32_t>(x.w), h = static_cast<int32_t>(x.h);
  // Wide, flat arcs get a little more height (none for a box of no height).
  uint32_t k = 0;
  if (h > 0 && w / h >= 4) k = static_cast<uint32_t>(std::min(x.w * 0.25 * 0.2, x.h));
  // For a box of 400 by 100 with value 10, k is 20, so rx is 200 - 5 = 195 and ry is 50 - 5 + 10 =
  // 55. A stroke thicker than the box would make a radius negative, hence the clamp; SVG draws a
  // straight line when a radius is 0.
  const double rx = std::max(0.0, x.w * 0.5 - x.hV);
  const double ry = std::max(0.0, x.h * 0.5 - x.v + (k >> 1));
  std::string d = "M " + svg_fixed(x.l + x.v) + " " + svg_fixed(y) + " A" + svg_fixed(rx) + " " + svg_fixed(ry);
  return d + " " + flags + " " + svg_fixed(x.r - x.v) + " " + svg_fixed(y);
}

}  // namespace

void svg_writer::write_arc_cup(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    // The last flag is the sweep. With both ends on the top edge and the path going left to right,
    // 0 makes the arc pass below them; write_arc_cap starts from the bottom edge and uses 1 to
    // pass above.
    stroked_path(arc(x, x.t, "0 0 0"), p->node);
  }
}

void svg_writer::write_arc_cap(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    stroked_path(arc(x, x.b, "0 1 1"), p->node);
  }
}

void svg_writer::write_ellipse_outline(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    svg_element e = element("ellipse");
    e.set_attribute("cx", format_svg_number(static_cast<float>(x.w * 0.5 + x.l) * 0.03125f));
    e.set_attribute("cy", format_svg_number(static_cast<float>(x.h * 0.5 + x.t) * 0.03125f));
    // The radii shrink by a quarter of the value, not by half as the inset in write_rect_outline.
    // The factor 0.03125 is 1/32, from device units to the units of the drawing.
    e.set_attribute("rx", format_svg_number(static_cast<float>(std::max(0.0, x.w * 0.5 - x.V * 0.25)) * 0.03125f));
    e.set_attribute("ry", format_svg_number(static_cast<float>(std::max(0.0, x.h * 0.5 - x.V * 0.25)) * 0.03125f));
    e.set_attribute("stroke-width", format_svg_number(static_cast<float>(x.V) * 0.03125f));
    e.set_attribute("stroke", color_text(p->node->color));
    e.set_attribute("fill", "none");
  }
}

void svg_writer::write_rect_outline(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    stroked_path(svg_path({{x.l + x.hV, x.t + x.hV}, {x.l + x.hV, x.b - x.hV}, {x.r - x.hV, x.b - x.hV},
                           {x.r - x.hV, x.t + x.hV}},
                          true),
                 p->node);
  }
}

void svg_writer::write_dashed_rule(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    // Dashes and gaps are V long: nothing to draw without a length.
    if (x.V <= 0) continue;
    const int32_t span = p->box.right - p->box.left;
    // The margin centres the dashes. With a span of 107 and a value of 10 there are 10 cells and 7
    // units over; an even count ends in a gap, so that cell joins the remainder and the first dash
    // starts (7 + 10) / 2 = 8 units in. An odd count splits the remainder alone.
    const int32_t n = span / x.V, m = span % x.V;
    double at = n % 2 == 0 ? x.l + (m + x.V) / 2 : x.l + m / 2;
    const int32_t parent = parent_template(p->node);
    // The rule lies in the middle of the box unless the parent template moves it to the top or
    // bottom edge, half its value inside.
    double y = (x.t + x.b) / 2;
    if (parent == 45 || parent == 4) y = x.t + x.V / 2;
    if (parent == 46 || parent == 3) y = x.b - x.V / 2;
    std::string d;
    for (int32_t k = 0; k < k_max_points && at <= x.r - x.V; ++k, at += 2.0 * x.V) {
      d += " M " + svg_fixed(at) + " " + svg_fixed(y) + " L " + svg_fixed(at + x.V) + " " + svg_fixed(y) + " ";
    }
    // A box shorter than one dash leaves d empty, and the call is still made.
    stroked_path(d, p->node);
  }
}

// --- hooked vertical arrows ---

namespace {

// The outline at the glyph's size level, as the arrows and harpoons.
struct vertical_head {
  // o has to be declared before s: members are initialised in that order, and the scale is
  // computed from the design size of o.
  arrowhead_outline o;
  float s = 0;
  vertical_head(const ceqn_glyph& g, const ceqn& doc, const ceq* node) : o(g), s(arrow_scale(doc, node, o.design())) {}
  // Two points are the minimum because the first and last points of the outline are the corners
  // where the shaft joins the head.
  bool usable() const { return s > 0 && o.count() >= 2; }
  // Across the shaft: the outline's height; the edge x of the head's band.
  float band() const { return static_cast<float>(static_cast<uint32_t>(o.height())) * s; }
  float edge(const myrect& b, bool at_left) const { return at_left ? b.left : b.right - band(); }
  // The horizontal outline is used with its axes swapped, so its y runs across the shaft. With end
  // points at y 40 and 60 and a scale of 2, the centre lies 100 units from the band's edge.
  float shaft_centre(const myrect& b, bool at_left) const {
    return edge(b, at_left) + (o.point(0).y + o.point(o.last()).y) * 0.5f * s;
  }
  // Dividing by 32 takes this width out of device units, unlike the other results here. In the
  // same example it is 40 / 32 = 1.25.
  float shaft_width() const { return std::abs(o.point(0).y - o.point(o.last()).y) * s / 32.0f; }
};

}  // namespace

float svg_writer::write_up_arrow_item(const epsf_t* item, bool at_left) {
  const vertical_head h(doc.left_arrowhead, doc, item->node);
  if (!h.usable()) return 0;
  const myrect& b = item->box;
  const float x0 = h.edge(b, at_left);
  std::vector<svg_point> pts;
  // Swapping x and y turns the left-pointing outline upwards, with its x measured down from the
  // box top.
  for (int32_t i = 0; i < h.o.count(); ++i) pts.emplace_back(x0 + h.o.point(i).y * h.s, b.top + h.o.point(i).x * h.s);
  std::string d = svg_path(pts, false);
  // From the last outline point the path goes to the box bottom, across, and closes up to the
  // first point. Only this shaft follows the height of the box; the head keeps its scale.
  d += " L " + svg_fixed(pts.back().first) + " " + svg_fixed(b.bottom) + " L " + svg_fixed(pts.front().first) + " " +
       svg_fixed(b.bottom) + " z";
  filled_path(d, item->node, "0");
  return h.shaft_width();
}

float svg_writer::write_down_arrow_item(const epsf_t* item, bool at_left) {
  const vertical_head h(doc.right_arrowhead, doc, item->node);
  if (!h.usable()) return 0;
  const myrect& b = item->box;
  const float x0 = h.edge(b, at_left);
  const auto width = static_cast<float>(static_cast<uint32_t>(h.o.width()));
  std::vector<svg_point> pts;
  for (int32_t i = 0; i < h.o.count(); ++i) {
    // Subtracting the outline's width first places its far end on the box bottom, so the head
    // hangs upwards from there.
    pts.emplace_back(x0 + h.o.point(i).y * h.s, b.bottom + (h.o.point(i).x - width) * h.s);
  }
  std::string d = svg_path(pts, false);
  d += " L " + svg_fixed(pts.back().first) + " " + svg_fixed(b.top) + " L " + svg_fixed(pts.front().first) + " " +
       svg_fixed(b.top) + " z";
  filled_path(d, item->node, "0");
  return h.shaft_width();
}

// arrows: 0 one arrow at the right edge, 1 one at the left edge, 2 both.
void svg_writer::write_hooked_arrow(epsf_t* first, bool up, int32_t arrows) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const vertical_head h(up ? doc.left_arrowhead : doc.right_arrowhead, doc, p->node);
    const myrect& b = p->box;
    float width = 0;
    // Both calls use the same outline, node and scale, so when two arrows are drawn it does not
    // matter which of them sets the width. An unusable outline makes the calls return 0 without
    // drawing, and the test below then skips the connecting line as well.
    if (arrows != 1) width = up ? write_up_arrow_item(p, false) : write_down_arrow_item(p, false);
    if (arrows != 0) width = up ? write_up_arrow_item(p, true) : write_down_arrow_item(p, true);
    if (!h.usable()) continue;
    // width * 16 is half the shaft in device units: 1.25 gives 20 of 40. The connecting line is
    // centred that far inside the box, so its stroke ends flush with the shaft's end.
    const float y = up ? b.bottom - width * 16 : b.top + width * 16;
    const float from = arrows == 1 ? h.shaft_centre(b, true) : h.shaft_centre(b, false);
    // A single arrow is joined to the opposite box edge, a pair from shaft centre to shaft centre.
    const float to = arrows == 0 ? b.left : arrows == 1 ? b.right : h.shaft_centre(b, true);
    svg_element e = element("path");
    e.set_attribute("d", open_path({{from, y}, {to, y}}));
    // The width already left device units in shaft_width, so it is not divided by 32 again.
    e.set_attribute("stroke-width", format_svg_number(width));
    e.set_attribute("stroke", color_text(p->node->color));
    e.set_attribute("fill", "none");
  }
}

void svg_writer::write_up_arrow_hook_left(epsf_t* first) { write_hooked_arrow(first, true, 0); }
void svg_writer::write_down_arrow_hook_left(epsf_t* first) { write_hooked_arrow(first, false, 0); }
void svg_writer::write_up_arrow_hook_right(epsf_t* first) { write_hooked_arrow(first, true, 1); }
void svg_writer::write_down_arrow_hook_right(epsf_t* first) { write_hooked_arrow(first, false, 1); }
void svg_writer::write_up_arrows_joined(epsf_t* first) { write_hooked_arrow(first, true, 2); }
void svg_writer::write_down_arrows_joined(epsf_t* first) { write_hooked_arrow(first, false, 2); }

// --- open boxes, bars, zigzags, marker ---

void svg_writer::write_open_box_top(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    stroked_path(open_path({{x.l + x.hV, x.t}, {x.l + x.hV, x.b - x.hV}, {x.r - x.hV, x.b - x.hV}, {x.r - x.hV, x.t}}),
                 p->node);
  }
}

void svg_writer::write_open_box_bottom(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    stroked_path(open_path({{x.l + x.hV, x.b}, {x.l + x.hV, x.t + x.hV}, {x.r - x.hV, x.t + x.hV}, {x.r - x.hV, x.b}}),
                 p->node);
  }
}

namespace {

std::string bars(const box_values& x, bool crossed) {
  const double m = (x.t + x.b) * 0.5, c = (x.l + x.r) * 0.5;
  std::vector<svg_point> pts = {{x.l + x.hV, x.t}, {x.l + x.hV, x.b}, {x.r - x.hV, x.t},
                                {x.r - x.hV, x.b}, {x.l + x.hV, m},   {x.r - x.hV, m}};
  // Each pair of points is its own segment, opened by M and ended by L, so no line joins one bar
  // to the next. Points and separators must grow together, as the crossed case does.
  std::vector<const char*> seps = {"M ", " L ", " M ", " L ", " M ", " L "};
  if (crossed) {
    pts.insert(pts.end(), {{c, x.t}, {c, x.b}});
    seps.insert(seps.end(), {" M ", " L "});
  }
  return svg_path_text(pts, seps) + " ";
}

}  // namespace

void svg_writer::write_double_bar_joined(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) stroked_path(bars(box_values(p), false), p->node);
}

void svg_writer::write_double_bar_crossed(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) stroked_path(bars(box_values(p), true), p->node);
}

void svg_writer::write_zigzags(epsf_t* first, bool twice) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    // The step: half the height or the stroke, at least one unit.
    const int32_t f = std::max<int32_t>(1, static_cast<int16_t>(std::max<int32_t>(p->box.height() / 2, x.V)));
    const int32_t parent = parent_template(p->node);
    // What is left after whole steps is split over both sides. For a width of 107, a value of 4
    // and a step of 10, 103 leaves 3 and the line starts 1 unit in. The floor of 1 on f keeps the
    // remainder defined.
    const double x0 = x.l + ((p->box.right - p->box.left - x.V) % f) / 2;
    std::vector<svg_point> pts;
    std::vector<const char*> seps;
    // Each call appends to the shared lists and opens with M, so a second call adds a separate
    // line to the same path. Restarting at x0 makes both lines bend at the same x positions.
    auto zigzag = [&](double y, int32_t dir) {
      double at = x0;
      pts.emplace_back(at, y);
      seps.push_back(pts.size() == 1 ? "M " : " M ");
      // The test leaves room for a full step, so the last point stays left of the box's right
      // edge. The bound is needed because f can be as small as 1.
      for (int32_t k = 0; k < k_max_points && at < x.r - f; ++k) {
        at += f;
        y += dir * f;
        dir = -dir;
        pts.emplace_back(at, y);
        seps.push_back(" L ");
      }
      return std::pair<double, int32_t>(y, dir);
    };
    const bool from_bottom = parent == 46 || parent == 3;
    const auto [end_y, next_dir] = zigzag(from_bottom ? x.b - x.V : x.t, from_bottom ? -1 : 1);
    if (twice) {
      if (parent == 45 || parent == 4) {
        // Starting one step lower and going up mirrors the first line, which starts at the top and
        // goes down, so the two cross in every step. The bottom case does the same with the
        // directions reversed.
        zigzag(x.t + f, -1);
      } else if (from_bottom) {
        zigzag(x.b - x.V - f, 1);
      } else {
        // Without one of those parents the second line takes over the height and the direction the
        // first one ended with.
        zigzag(end_y, next_dir);
      }
    }
    stroked_path(svg_path_text(pts, seps), p->node);
  }
}

void svg_writer::write_zigzag(epsf_t* first) { write_zigzags(first, false); }
void svg_writer::write_double_zigzag(epsf_t* first) { write_zigzags(first, true); }

void svg_writer::write_marker_line(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const box_values x(p);
    svg_element e = element("path");
    e.set_attribute("d", open_path({{x.l + x.hV, x.b - x.hV}, {x.r - x.hV, x.t + x.hV}}));
    // Dividing by 64 gives a stroke half as wide as the value. The colour is fixed, so the node's
    // own colour has no effect here.
    e.set_attribute("stroke-width", format_svg_number(static_cast<float>(x.V) / 64));
    e.set_attribute("stroke", "#FF0000");
    e.set_attribute("fill", "none");
  }
}
