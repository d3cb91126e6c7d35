// Arrows and harpoons: filled polygons from the document's two arrowhead
// outlines, the head at one end of the box and the shaft to the other.
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_path.h"
#include "export/svg/svg_writer.h"
#include "glyphs/arrowhead_outline.h"

namespace {

// An outline with the layout's scale for the glyph (device units per outline
// unit at the glyph's size level: the box was laid out with it, and the EPS
// draws with it). Not drawable without points or a design size.
struct head {
  // The constructor computes s from o's design size, so o must stay declared before s: members are
  // initialised in the order of their declaration.
  arrowhead_outline o;
  float s = 0;
  head(const ceqn_glyph& g, const ceqn& doc, const ceq* node) : o(g), s(arrow_scale(doc, node, o.design())) {}
  // The argument is the number of points the caller needs: harpoons read point 4 and ask for 5,
  // arrows ask for 1 so that a first and a last point exist.
  bool usable(int32_t points) const { return s > 0 && o.count() >= points; }
  float x(int32_t i) const { return static_cast<float>(o.point(i).x) * s; }
  float y(int32_t i) const { return static_cast<float>(o.point(i).y) * s; }
  // Unlike x and y, width and height stay in outline units; callers multiply them by s.
  float width() const { return o.width(); }
  float height() const { return o.height(); }
};

// A copy of an item with another box, for the pair writers.
epsf_t moved(const epsf_t* item, const myrect& box) {
  // The link to the next item is not copied, as the copy goes to writers of a single item, which
  // read its node and box.
  epsf_t m;
  m.node = item->node;
  m.box = box;
  return m;
}

}  // namespace

// Fill and stroke share the node's colour. Arrows pass a stroke width of 0, which paints no
// stroke; harpoons pass 0.1 and gain a hairline.
void svg_writer::filled_path(const std::string& d, const ceq* node, const char* stroke_width) {
  svg_element p = element("path");
  p.set_attribute("d", d);
  p.set_attribute("stroke-width", stroke_width);
  const std::string c = color_text(node->color);
  p.set_attribute("stroke", c);
  p.set_attribute("fill", c);
}

// The outline starts from the box's left edge. From its last point the path follows the shaft to
// the right edge, crosses to the height of point 0 and returns to it, so the outline's first and
// last points must be the shaft's two edges.
void svg_writer::write_left_arrow(const epsf_t* item) {
  const head h(doc.left_arrowhead, doc, item->node);
  if (!h.usable(1)) return;
  const myrect& b = item->box;
  std::vector<svg_point> pts;
  for (int32_t i = 0; i < h.o.count(); ++i) pts.emplace_back(b.left + h.x(i), b.top + h.y(i));
  pts.emplace_back(b.right, b.top + h.y(h.o.last()));
  pts.emplace_back(b.right, b.top + h.y(0));
  pts.emplace_back(b.left + h.x(0), b.top + h.y(0));
  filled_path(svg_path(pts, false), item->node, "0");
}

void svg_writer::write_right_arrow(const epsf_t* item) {
  const head h(doc.right_arrowhead, doc, item->node);
  if (!h.usable(1)) return;
  const myrect& b = item->box;
  // Measured back from the right edge: with width 10 and scale 2, x 10 lands on b.right and x 0 on
  // b.right - 20.
  auto X = [&](int32_t i) { return b.right + (static_cast<float>(h.o.point(i).x) - h.width()) * h.s; };
  std::vector<svg_point> pts;
  for (int32_t i = 0; i < h.o.count(); ++i) pts.emplace_back(X(i), b.top + h.y(i));
  pts.emplace_back(b.left, b.top + h.y(h.o.last()));
  pts.emplace_back(b.left, b.top + h.y(0));
  pts.emplace_back(X(0), b.top + h.y(0));
  filled_path(svg_path(pts, false), item->node, "0");
}

// A list ends at a null pointer or at the first item without a node, here and in the other list
// writers.
void svg_writer::write_left_arrows(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_left_arrow(p);
}

void svg_writer::write_right_arrows(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_right_arrow(p);
}

void svg_writer::write_left_right_arrows(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const head l(doc.left_arrowhead, doc, p->node);
    const head r(doc.right_arrowhead, doc, p->node);
    if (!l.usable(1) || r.o.count() < 1) continue;
    const myrect& b = p->box;
    std::vector<svg_point> pts;
    // The left outline's last point is joined straight to the right outline's first, and the right
    // one's last to the left one's first; these two joins are the shaft's edges.
    for (int32_t i = 0; i < l.o.count(); ++i) pts.emplace_back(b.left + l.x(i), b.top + l.y(i));
    // The right head at the left head's scale and width.
    for (int32_t j = 0; j < r.o.count(); ++j) {
      pts.emplace_back(b.right + (static_cast<float>(r.o.point(j).x) - l.width()) * l.s,
                       b.top + static_cast<float>(r.o.point(j).y) * l.s);
    }
    pts.emplace_back(b.left + l.x(0), b.top + l.y(0));
    filled_path(svg_path(pts, false), p->node, "0");
  }
}

// Draws a right arrow and, half a box height lower, a left arrow. The argument picks the one to
// shorten: 1 the upper, 2 the lower, 0 neither. The single-arrow writers check that the heads are
// usable.
void svg_writer::write_arrow_pair(epsf_t* first, int32_t shortened) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const head l(doc.left_arrowhead, doc, p->node);
    const head r(doc.right_arrowhead, doc, p->node);
    const double s = l.s;
    const myrect& b = p->box;
    myrect upper = b;
    if (shortened == 1) {
      // The tail gives up 1.25 * 1.2 = 1.5 head widths and the tip 1.25 * 0.8 = 1: a width of 10
      // at scale 2 moves left by 30 and right by 20.
      upper.left = static_cast<int32_t>(b.left + r.width() * 1.25 * s * 1.2);
      upper.right = static_cast<int32_t>(b.right - s * r.width() * 1.25 * 0.8);
    }
    const epsf_t u = moved(p, upper);
    write_right_arrow(&u);
    myrect lower = b;
    // The bottom can stay, since write_left_arrow reads just the left, top and right.
    lower.top += b.height() / 2;
    if (shortened == 2) {
      lower.left = static_cast<int32_t>(b.left + l.width() * 1.25 * s * 0.8);
      lower.right = static_cast<int32_t>(b.right - s * l.width() * 1.25 * 1.2);
    }
    const epsf_t d = moved(p, lower);
    write_left_arrow(&d);
  }
}

void svg_writer::write_sright_lleft_arrows(epsf_t* first) { write_arrow_pair(first, 1); }
void svg_writer::write_lright_sleft_arrows(epsf_t* first) { write_arrow_pair(first, 2); }
void svg_writer::write_lright_lleft_arrows(epsf_t* first) { write_arrow_pair(first, 0); }

// Harpoons: the head cut to one barb, from outline points 0 to 4 (2 the tip,
// 0 and 4 the shaft's edges, 1 and 3 the barbs).

void svg_writer::write_left_harpoon_up(const epsf_t* item) {
  const head h(doc.left_arrowhead, doc, item->node);
  if (!h.usable(5)) return;
  const myrect& b = item->box;
  // The shaft's thickness. The left outline has point 0 on the lower edge and point 4 on the upper
  // one: heights 14 and 10 at scale 2 give 8.
  const float D = (static_cast<float>(h.o.point(0).y) - static_cast<float>(h.o.point(4).y)) * h.s;
  // The shaft's lower edge is level with the tip and its upper edge D higher, which leaves half a
  // head with barb 3.
  const float y = b.top + h.y(2) - D;
  filled_path(svg_path({{b.left + h.x(4), y}, {b.right, y}, {b.right, y + D}, {b.left + h.x(2), b.top + h.y(2)},
                        {b.left + h.x(3), b.top + h.y(3)}},
                       false),
              item->node, "0.1");
}

void svg_writer::write_left_harpoon_down(const epsf_t* item) {
  const head h(doc.left_arrowhead, doc, item->node);
  if (!h.usable(5)) return;
  const myrect& b = item->box;
  const float D = (static_cast<float>(h.o.point(0).y) - static_cast<float>(h.o.point(4).y)) * h.s;
  // The head's height in device units, as every other outline length.
  const float y0 = b.bottom - h.height() * h.s;
  // The shaft's upper edge is level with the tip here, and barb 1 is the one kept.
  filled_path(svg_path({{b.left + h.x(0), y0 + h.y(2) + D}, {b.left + h.x(1), y0 + h.y(1)},
                        {b.left + h.x(2), y0 + h.y(2)}, {b.right, y0 + h.y(2)}, {b.right, y0 + h.y(2) + D}},
                       false),
              item->node, "0.1");
}

void svg_writer::write_right_harpoon_up(const epsf_t* item) {
  const head h(doc.right_arrowhead, doc, item->node);
  if (!h.usable(5)) return;
  const myrect& b = item->box;
  // The right outline runs the other way, with point 0 on the upper edge, hence 4 minus 0.
  const float D = (static_cast<float>(h.o.point(4).y) - static_cast<float>(h.o.point(0).y)) * h.s;
  auto X = [&](int32_t i) { return b.right + (static_cast<float>(h.o.point(i).x) - h.width()) * h.s; };
  const float y = b.top + h.y(2);
  filled_path(svg_path({{X(2), y}, {b.left, y}, {b.left, y - D}, {X(0), y - D}, {X(1), b.top + h.y(1)}}, false),
              item->node, "0.1");
}

void svg_writer::write_right_harpoon_down(const epsf_t* item) {
  const head h(doc.right_arrowhead, doc, item->node);
  if (!h.usable(5)) return;
  const myrect& b = item->box;
  const float D = (static_cast<float>(h.o.point(4).y) - static_cast<float>(h.o.point(0).y)) * h.s;
  auto X = [&](int32_t i) { return b.right + (static_cast<float>(h.o.point(i).x) - h.width()) * h.s; };
  // The down form is placed from the box's bottom, the up form from its top.
  const float y0 = b.bottom - h.height() * h.s;
  const float y = y0 + h.y(2) + D;
  // The shaft keeps its thickness to its end, as on the screen.
  filled_path(svg_path({{X(2), y0 + h.y(2)}, {X(3), y0 + h.y(3)}, {X(4), y}, {b.left, y}, {b.left, y - D}}, false),
              item->node, "0.1");
}

void svg_writer::write_left_harpoons_up(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_left_harpoon_up(p);
}

void svg_writer::write_left_harpoons_down(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_left_harpoon_down(p);
}

void svg_writer::write_right_harpoons_up(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_right_harpoon_up(p);
}

void svg_writer::write_right_harpoons_down(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_right_harpoon_down(p);
}
