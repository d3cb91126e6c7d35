// The element walker: each chain of items to the writer of its node kind;
// framed-box backgrounds and box backgrounds and underlines.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cunit.h"
#include "core/services/layout_numbers.h"
#include "elements/line_rule_indent.h"
#include "export/eps/eps_geometry.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_path.h"
#include "export/svg/svg_writer.h"

namespace {

std::string n32(double layout) { return format_svg_number(static_cast<float>(layout) * 0.03125f); }

// Resolves the node's size level against the document's full size, giving the point size from
// which the spacings below are computed.
float level_points(const ceqn& doc, const ceq* n) {
  return cunit::to_points(doc.get_size(n->get_size_level()), doc.get_full_size());
}

}  // namespace

// The path data must already be in points, while the line width is the node's value in layout
// units and is converted here. Without fill "none" SVG would fill even an open path with black.
void svg_writer::stroked_path(const std::string& d, const ceq* node) {
  svg_element p = element("path");
  p.set_attribute("d", d);
  p.set_attribute("stroke-width", n32(node->value));
  p.set_attribute("stroke", color_text(node->color));
  p.set_attribute("fill", "none");
}

// Only the width and height are made positive; x and y are taken from l and t as they are, so
// callers must pass the left and top edges first. The zero stroke width keeps the bar at its exact
// size.
void svg_writer::filled_bar(double l, double t, double r, double b, const ceq* node) {
  svg_element e = element("rect");
  e.set_attribute("x", n32(l));
  e.set_attribute("y", n32(t));
  e.set_attribute("width", n32(std::abs(r - l)));
  e.set_attribute("height", n32(std::abs(b - t)));
  e.set_attribute("stroke-width", "0");
  const std::string c = color_text(node->color);
  e.set_attribute("stroke", c);
  e.set_attribute("fill", c);
}

// Walks the tree in order: the left branch by recursion, then this node, then the right branch by
// the loop. That order is also the painting order, since later SVG elements cover earlier ones.
// Nodes without an item still have their branches visited.
void svg_writer::write_items(item_node* n) {
  while (n) {
    write_items(n->left);
    epsf_t* first = n->item;
    if (first && first->node) {
      // Kind and subtype are read from the first item alone, so a chain is expected to hold items
      // that its one writer can handle.
      const ceq* node = first->node;
      switch (node->kind) {
        case ceq_kind_box: write_boxes(first); break;
        case ceq_kind_template:
          // Among templates only subtype 57 draws anything in this walk, namely its background.
          if (node->subtype == 57) write_box_background(first);
          break;
        case ceq_kind_char:
          if (node->subtype == 0) write_plain_chars(first);
          if (node->subtype == 1 || node->subtype == 3) write_wide_chars(first);
          if (node->subtype == 2) write_symbol_chars(first);
          if (node->subtype == 5) write_unicode_chars(first);
          break;
        case ceq_kind_accent: write_accents(first); break;
        case ceq_kind_variable: write_glyphs(first); break;
        case ceq_kind_largeop: write_large_operators(first); break;
        case ceq_kind_widesymbol: write_wide_symbols(first); break;
        case ceq_kind_integral: write_integrals(first); break;
        default: break;
      }
    }
    n = n->right;
  }
}

// Fills the area behind a framed box. The colour, style and line width come from the template's
// second child, whose box is relative to the item and is shifted by the item's corner to give X0,
// Y0, X1 and Y1. A missing second child or a frame colour of 0 draws nothing, and a child without
// style information counts as style 0, a plain rectangle.
void svg_writer::write_box_background(epsf_t* item) {
  const ceq* t = item->node;
  const ceq* g = t->child ? t->child->next : nullptr;
  if (!g || g->frame_color == 0) return;
  const auto* info = node_info_as<cinfo_boxstyle>(g);
  const int32_t style = info ? info->style : 0;
  const double iL = item->box.left, iT = item->box.top, iR = item->box.right, iB = item->box.bottom;
  const double IW = iR - iL;
  const double W = g->box.width(), H = g->box.height();
  const double X0 = iL + g->box.left, Y0 = iT + g->box.top, X1 = iL + g->box.right, Y1 = iT + g->box.bottom;
  // The value is the line width in layout units, and h, its half, is the amount by which most
  // outlines are drawn inside the box.
  const double tk = g->value, h = g->value / 2;
  const float size = level_points(doc, t);
  const double S = doc.to_device(size);
  const double one = doc.to_device(1.0f);
  // Corner width and height come from spacings 137 and 138, held between the device size of 1.0
  // and half the box, so two corners cannot overlap: in a box 100 wide a wanted 80 becomes 50.
  const double a = std::min(std::max<double>(doc.unit_to_device(doc.get_spacing(137), size), one), W / 2);
  const double b = std::min(std::max<double>(doc.unit_to_device(doc.get_spacing(138), size), one), H / 2);
  // The step sizes of styles 14 and 15, rounded so that each step is a whole number of layout
  // units.
  const double r1 = round_to_int(a / 2), r2 = round_to_int(b / 2);
  // The slant of the parallelograms grows with the height: H = 640, a = 50 and S = 400 give 80
  // units.
  const double ap = S > 0 ? H * a / S : 0;  // a', guarded against a zero size
  const std::string fill = color_text(g->frame_color);
  // Takes layout units, because svg_path does the scaling. Points from poly must not be passed
  // here.
  auto path = [&](const std::vector<svg_point>& pts) {
    svg_element p = element("path");
    p.set_attribute("d", svg_path(pts, true));
    p.set_attribute("fill", fill);
  };
  // Its callers divide centre and radius by 32 first, so the result is already in points and
  // belongs in svg_path_points; svg_path would scale it a second time.
  auto poly = [&](double cx, double cy, double radius, double start, int n) {
    std::vector<svg_point> pts;
    for (const auto& [x, y] : regular_polygon_points(static_cast<float>(cx), static_cast<float>(cy),
                                                     static_cast<float>(radius), start, n)) {
      pts.emplace_back(x, y);
    }
    return pts;
  };
  auto ellipse = [&]() {
    svg_element e = element("ellipse");
    e.set_attribute("cx", n32(X0 + W / 2));
    e.set_attribute("cy", n32(Y0 + H / 2));
    // A frame line thicker than the box would make the radius negative, which SVG does not allow,
    // hence the lower limit of 0.
    e.set_attribute("rx", n32(std::max(0.0, W / 2 - h)));
    e.set_attribute("ry", n32(std::max(0.0, H / 2 - h)));
    e.set_attribute("fill", fill);
  };
  // The radii are used only when rounded is set; otherwise the rectangle covers the child's whole
  // box without an inset.
  auto rect = [&](bool rounded, double rx, double ry) {
    svg_element e = element("rect");
    e.set_attribute("x", n32(X0));
    e.set_attribute("y", n32(Y0));
    e.set_attribute("width", n32(rounded ? std::max(0.0, W - h) : W));
    e.set_attribute("height", n32(rounded ? std::max(0.0, H - h) : H));
    if (rounded) {
      e.set_attribute("rx", n32(std::max(0.0, rx)));
      e.set_attribute("ry", n32(std::max(0.0, ry)));
    }
    e.set_attribute("fill", fill);
  };
  const double R = H / 64;  // half the height, in points
  const double q5 = eps_q5();
  // Shift for the five-pointed shapes. It is added both to the centre's y and to the radius, so
  // for a vertex straight above the centre the two cancel and it stays h below the top of the box.
  const double e5 = R * q5;
  switch (style) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: rect(false, 0, 0); break;
    case 7: {
      svg_element c = element("circle");
      c.set_attribute("cx", n32(X0 + W / 2));
      c.set_attribute("cy", n32(Y0 + H / 2));
      // The radius depends on the height alone; the width only places the centre.
      c.set_attribute("r", n32(std::max(0.0, H / 2 - tk / 4)));
      c.set_attribute("fill", fill);
      break;
    }
    case 8: ellipse(); break;
    case 9:
      // A box wider than it is high gets a corner radius of nearly half its height, so its ends
      // are round. Otherwise that radius would not suit the width, and an ellipse is drawn.
      if (W > H) {
        rect(true, H / 2 - tk / 4, H / 2 - tk / 4);
      } else {
        ellipse();
      }
      break;
    case 10: rect(true, a, b); break;
    case 11: {
      // Concave corners; radii and offsets clamped at 0 (never "--" in the data).
      const double ra = std::max(0.0, a - h), rb = std::max(0.0, b - h);
      // The straight part of each side between two corner arcs: H = 100 and b = 30 leave 40.
      const double run = std::max(0.0, H - 2 * b);
      // Runs clockwise from the top edge. The arcs have sweep flag 0, against the direction of
      // travel, which makes them bend into the box; flag 1 would give ordinary round corners. The
      // minus signs are literal text in front of the numbers, so ra, rb and run must not be
      // negative.
      const std::string d = "M " + svg_fixed(X0 + a + h) + " " + svg_fixed(Y0 + h) + " L " + svg_fixed(X1 - a + h) +
                            " " + svg_fixed(Y0 + h) + " a " + svg_fixed(ra) + " " + svg_fixed(rb) + " 0 0 0 " +
                            svg_fixed(ra) + " " + svg_fixed(rb) + " l 0 " + svg_fixed(run) + " a " + svg_fixed(ra) +
                            " " + svg_fixed(rb) + " 0 0 0 -" + svg_fixed(ra) + " " + svg_fixed(rb) + " L " +
                            svg_fixed(X0 + a + h) + " " + svg_fixed(Y1 - h) + " a " + svg_fixed(ra) + " " +
                            svg_fixed(rb) + " 0 0 0 -" + svg_fixed(ra) + " -" + svg_fixed(rb) + " l 0 -" +
                            svg_fixed(run) + " a " + svg_fixed(ra) + " " + svg_fixed(rb) + " 0 0 0 " + svg_fixed(ra) +
                            " -" + svg_fixed(rb) + " z";
      svg_element p = element("path");
      p.set_attribute("d", d);
      p.set_attribute("fill", fill);
      break;
    }
    // Each corner is cut by one slanting line, a wide and b high, which makes eight points.
    case 12: path({{X0 + h + a, Y0 + h}, {iR - h - a, Y0 + h}, {iR - h, Y0 + h + b}, {iR - h, Y1 - h - b}, {iR - h - a, Y1 - h}, {iL + h + a, Y1 - h}, {iL + h, Y1 - h - b}, {iL + h, Y0 + h + b}}); break;
    // Each corner loses a rectangle of a by b, so it takes three points instead of the two of a
    // slanted cut.
    case 13: path({{X0 + h + a, Y0 + h}, {X1 - h - a, Y0 + h}, {X1 - h - a, Y0 + h + b}, {X1 - h, Y0 + h + b}, {X1 - h, Y1 - h - b}, {X1 - h - a, Y1 - h - b}, {X1 - h - a, Y1 - h}, {X0 + h + a, Y1 - h}, {X0 + h + a, Y1 - h - b}, {X0 + h, Y1 - h - b}, {X0 + h, Y0 + h + b}, {X0 + h + a, Y0 + h + b}}); break;
    // Each corner becomes a stair of two steps, r1 wide and r2 high, with five points to a corner.
    case 14: path({{X0 + h + 2 * r1, Y0 + h}, {X1 - h - 2 * r1, Y0 + h}, {X1 - h - 2 * r1, Y0 + h + r2}, {X1 - h - r1, Y0 + h + r2}, {X1 - h - r1, Y0 + h + 2 * r2}, {X1 - h, Y0 + h + 2 * r2}, {X1 - h, Y1 - h - 2 * r2}, {X1 - h - r1, Y1 - h - 2 * r2}, {X1 - h - r1, Y1 - h - r2}, {X1 - h - 2 * r1, Y1 - h - r2}, {X1 - h - 2 * r1, Y1 - h}, {X0 + h + 2 * r1, Y1 - h}, {X0 + h + 2 * r1, Y1 - h - r2}, {X0 + h + r1, Y1 - h - r2}, {X0 + h + r1, Y1 - h - 2 * r2}, {X0 + h, Y1 - h - 2 * r2}, {X0 + h, Y0 + h + 2 * r2}, {X0 + h + r1, Y0 + h + 2 * r2}, {X0 + h + r1, Y0 + h + r2}, {X0 + h + 2 * r1, Y0 + h + r2}}); break;
    // Unlike the plain stair of style 14, the outline loops across itself at each corner, so the
    // points must keep this order.
    case 15: path({{X0 + h + 2 * r1, Y0 + h}, {X1 - h - 2 * r1, Y0 + h}, {X1 - h - 2 * r1, Y0 + h + r2}, {X1 - h, Y0 + h + r2}, {X1 - h, Y0 + h}, {X1 - h - r1, Y0 + h}, {X1 - h - r1, Y0 + h + 2 * r2}, {X1 - h, Y0 + h + 2 * r2}, {X1 - h, iB - h - 2 * r2}, {X1 - h - r1, iB - h - 2 * r2}, {X1 - h - r1, Y1 - h}, {X1 - h, Y1 - h}, {X1 - h, Y1 - h - r2}, {X1 - h - 2 * r1, Y1 - h - r2}, {X1 - h - 2 * r1, Y1 - h}, {X0 + h + 2 * r1, Y1 - h}, {X0 + h + 2 * r1, Y1 - h - r2}, {X0 + h, Y1 - h - r2}, {X0 + h, Y1 - h}, {X0 + h + r1, Y1 - h}, {X0 + h + r1, Y1 - h - 2 * r2}, {X0 + h, Y1 - h - 2 * r2}, {X0 + h, Y0 + h + 2 * r2}, {X0 + h + r1, Y0 + h + 2 * r2}, {X0 + h + r1, Y0 + h}, {X0 + h, Y0 + h}, {X0 + h, Y0 + h + r2}, {X0 + h + 2 * r1, Y0 + h + r2}}); break;
    case 16: case 18: path({{iL + IW / 2, Y0 + h}, {X1 - h, Y1 - h}, {X0 + h, Y1 - h}}); break;
    case 17: path({{X0 + h, Y0 + h}, {X1 - h, Y0 + H / 2}, {X0 + h, Y1 - h}}); break;
    case 19: path({{X0 + h, Y0 + h}, {X1 - h, Y1 - h}, {X0 + h, Y1 - h}}); break;
    case 20: case 22: path({{X1 - h, Y0 + h}, {iL + IW / 2, Y1 - h}, {X0 + h, Y0 + h}}); break;
    case 21: path({{X1 - h, Y0 + h}, {X0 + h, Y0 + H / 2}, {X1 - h, Y1 - h}}); break;
    case 23: path({{X1 - h, Y0 + h}, {X0 + h, Y1 - h}, {X1 - h, Y1 - h}}); break;
    case 24: path({{iL + W / 2, Y0 + h}, {X0 + h, Y0 + H / 2}, {iL + W / 2, Y1 - h}, {X1 - h, Y0 + H / 2}}); break;
    // Style 25 moves the upper left and lower right corners inward by ap; style 27 moves the other
    // two, giving the mirrored slant.
    case 25: path({{X0 + h + ap, Y0 + h}, {X1 - h, Y0 + h}, {X1 - h - ap, Y1 - h}, {X0 + h, Y1 - h}}); break;
    // The top edge is only about one line width long: with value 20 and h = 10 it runs from 10
    // left to 10 right of the middle. Style 28 is the same shape upside down.
    case 26: path({{X0 + h + W / 2 - tk, Y0 + h}, {X1 - h - W / 2 + tk, Y0 + h}, {X1 - h, Y1 - h}, {X0 + h, Y1 - h}}); break;
    case 27: path({{X0 + h, Y0 + h}, {X1 - h - ap, Y0 + h}, {X1 - h, Y1 - h}, {X0 + h + ap, Y1 - h}}); break;
    case 28: path({{X0 + h, Y0 + h}, {X1 - h, Y0 + h}, {X1 - h - W / 2 + tk, Y1 - h}, {X0 + h + W / 2 - tk, Y1 - h}}); break;
    case 29: {
      svg_element p = element("path");
      p.set_attribute("d", svg_path_points(poly((iL + iR) / 2 / 32, (Y0 + H / 2) / 32 + e5, R + e5 - h / 32, -std::numbers::pi / 2, 5), true));
      p.set_attribute("fill", fill);
      break;
    }
    case 30: {
      svg_element p = element("path");
      // Six corners lie evenly above and below the centre, so the shift e5 of the pentagon is not
      // needed.
      p.set_attribute("d", svg_path_points(poly((iL + iR) / 2 / 32, (Y0 + H / 2) / 32, R - h / 32, -std::numbers::pi / 2, 6), true));
      p.set_attribute("fill", fill);
      break;
    }
    case 31: path({{X0 + h + W / 2 - tk, Y0 + h}, {X1 - h - W / 2 + tk, Y0 + h}, {X1 - h, Y0 + H / 2}, {X1 - h - W / 2 + tk, Y1 - h}, {X0 + h + W / 2 - tk, Y1 - h}, {X0 + h, Y0 + H / 2}}); break;
    case 32: path({{X0 + h, Y0 + h}, {X1 - h - W / 2 + tk, Y0 + h}, {X1 - h, Y0 + H / 2}, {X1 - h - W / 2 + tk, Y1 - h}, {X0 + h, Y1 - h}, {X0 + h + W / 2 - tk, Y0 + H / 2}}); break;
    case 33: path({{X0 + h, Y0 + h}, {X1 - h, Y0 + h}, {X1 - h - W / 2 + tk, Y0 + H / 2}, {X1 - h, Y1 - h}, {X0 + h, Y1 - h}, {X0 + h + W / 2 - tk, Y0 + H / 2}}); break;
    case 34: path({{X0 + h + W / 2 - tk, Y0 + h}, {X1 - h, Y0 + h}, {X1 - h - W / 2 + tk, Y0 + H / 2}, {X1 - h, Y1 - h}, {X0 + h + W / 2 - tk, Y1 - h}, {X0 + h, Y0 + H / 2}}); break;
    case 35: {
      std::vector<svg_point> p = poly((X0 + W / 2) / 32, (Y0 + H / 2) / 32, R * (1 + 2 * eps_q8()) - h / 32, std::numbers::pi / 8, 8);
      // The octagon is widened towards the box by moving points 1 to 4 left and the others right.
      // The distances are cut to whole points, so a gap of 3.3 moves them by 3, and the limit of 0
      // keeps them from moving inward.
      const double dx = std::trunc(std::max(0.0, X1 / 32 - p[6].first));
      const double dl = std::trunc(std::max(0.0, p[2].first - X0 / 32));
      for (int i = 0; i < 8; ++i) p[i].first += (i >= 1 && i <= 4) ? -dl : dx;
      // The first point is repeated after the shift; taken earlier, the copy would lie at the old
      // place.
      p.push_back(p[0]);
      svg_element e = element("path");
      e.set_attribute("d", svg_path_points(p, true));
      e.set_attribute("fill", fill);
      break;
    }
    case 36: {
      const std::vector<svg_point> o = poly((X0 + W / 2) / 32, (Y0 + H / 2) / 32 + e5, R + e5 - h / 32, -std::numbers::pi / 2, 5);
      const double v = (o[1].second - o[0].second) / 2;
      // The inner pentagon is turned by half a circle against the outer one, so its corners fall
      // between the outer corners. Its radius follows from v, half the height difference of the
      // first two outer points.
      const std::vector<svg_point> in = poly((X0 + W / 2) / 32, (Y0 + H / 2) / 32 + e5, 2 * q5 * v + v / 2, 5 * std::numbers::pi / 2, 5);
      svg_element e = element("path");
      // Outer and inner points alternate. in[1] and in[2] take the y of o[0], so both lie exactly
      // on the horizontal line through that point.
      e.set_attribute("d", svg_path_points({o[0], in[3], o[1], in[4], o[2], in[0], o[3], {in[1].first, o[0].second}, o[4], {in[2].first, o[0].second}, o[0]}, true));
      e.set_attribute("fill", fill);
      break;
    }
    default: break;
  }
}

// Draws either a filled background or an underline for each item. The point size, line extension
// and bar thickness are worked out once from the first node and apply to the whole chain.
void svg_writer::write_boxes(epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_box) return;
  const ceq* n0 = first->node;
  const int32_t level = n0->get_size_level();
  const float s = level_points(doc, n0);
  const float extension = doc.unit_to_device(doc.get_spacing(128), s);
  // These size levels take their bar thickness from spacing 8 instead of 7; either way the bar is
  // at least one layout unit thick.
  const bool thin = level == 1 || level == 2 || level == 4 || level == 9 || level == 10;
  float bar = doc.unit_to_device(doc.get_spacing(thin ? 8 : 7), s);
  if (bar <= 1) bar = 1;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const myrect& r = p->box;
    const bool underline = (n->flags & (ceq_flag_frame_4 | ceq_flag_frame_8)) != 0;
    if (!underline) {
      // A background needs a frame colour of at least 2; for 0 and 1 the item is skipped.
      if (n->frame_color < 2) continue;
      svg_element e = element("rect");
      e.set_attribute("x", n32(r.left));
      e.set_attribute("y", n32(r.top));
      e.set_attribute("width", n32(r.width()));
      e.set_attribute("height", n32(r.height()));
      e.set_attribute("stroke-width", "0");
      const std::string c = color_text(n->frame_color);
      e.set_attribute("stroke", c);
      e.set_attribute("fill", c);
      continue;
    }
    int32_t g = 0;
    // Half the gap between this node's lower edge and the next node's upper edge, so the line runs
    // midway: edges at 100 and 140 give 20. Without a next node the line stays at the lower edge.
    if (const ceq* next = n->next) g = (next->box.top + next->extent.top - n->box.top - n->extent.bottom) / 2;
    const float yc = static_cast<float>(r.top + n->extent.bottom + g);
    const int32_t start = line_rule_indent(n);
    const float x0 = static_cast<float>(r.left + start) - extension;
    // With ceq_flag_frame_4 the line is as wide as the item itself, otherwise as wide as the
    // parent, or the item when it has no parent.
    const float width = (n->flags & ceq_flag_frame_4) ? static_cast<float>(r.width())
                                                      : static_cast<float>(n->parent ? n->parent->box.width() : r.width());
    // The right end is measured from r.left without the indent, so an indent shortens the line
    // instead of shifting it. The extension lengthens it at both ends.
    const float x1 = static_cast<float>(r.left) + width + extension;
    const float y0 = yc - bar / 2, y1 = yc + bar / 2;
    svg_element e = element("rect");
    e.set_attribute("x", format_svg_number(x0 / 32));
    e.set_attribute("y", format_svg_number(y0 / 32));
    e.set_attribute("width", format_svg_number(x1 / 32 - x0 / 32));
    e.set_attribute("height", format_svg_number(y1 / 32 - y0 / 32));
    e.set_attribute("stroke-width", "0");
    const std::string c = color_text(n->color);
    e.set_attribute("stroke", c);
    e.set_attribute("fill", c);
  }
}
