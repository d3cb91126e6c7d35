// Arrows and harpoons: filled polygons from the document's two arrowhead
// outlines, the head at its outline's size and the shaft stretched to the box.
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"
#include "glyphs/arrowhead_outline.h"

namespace {

struct point {
  double x;
  double y;
};

void polygon(std::string& out, const std::vector<point>& pts) {
  if (pts.empty()) return;
  out += "newpath\r";
  for (size_t i = 0; i < pts.size(); ++i) {
    append_points(out, {pts[i].x, pts[i].y});
    out += i == 0 ? "moveto\r" : "lineto\r";
  }
  out += "closepath fill\r";
}

// One head: its outline and the layout units per outline unit (the screen's
// scale, which at full size is 32 / design size).
struct head {
  arrowhead_outline o;
  double d;
  head(const ceqn_glyph& g, const ceqn& doc, const ceq* node) : o(g), d(arrow_scale(doc, node, o.design())) {}
  bool usable(int32_t points) const { return d > 0 && o.count() >= points; }
  double x(int32_t i) const { return o.point(i).x * d; }
  double y(int32_t i) const { return o.point(i).y * d; }
};

void left_arrow(std::string& out, const head& h, const myrect& b) {
  if (!h.usable(2)) return;
  std::vector<point> pts;
  for (int32_t i = 0; i < h.o.count(); ++i) pts.push_back({b.left + h.x(i), b.top + h.y(i)});
  pts.push_back({static_cast<double>(b.right), b.top + h.y(h.o.last())});
  pts.push_back({static_cast<double>(b.right), b.top + h.y(0)});
  polygon(out, pts);
}

void right_arrow(std::string& out, const head& h, const myrect& b) {
  if (!h.usable(2)) return;
  const double w = h.o.width() * h.d;
  std::vector<point> pts;
  for (int32_t i = 0; i < h.o.count(); ++i) pts.push_back({b.right + h.x(i) - w, b.top + h.y(i)});
  pts.push_back({static_cast<double>(b.left), b.top + h.y(h.o.last())});
  pts.push_back({static_cast<double>(b.left), b.top + h.y(0)});
  polygon(out, pts);
}

// Both heads at the left head's scale, the right one placed by the left
// head's width.
void left_right_arrow(std::string& out, const head& l, const head& r, const myrect& b) {
  if (!l.usable(2) || r.o.count() < 1) return;
  const double w = l.o.width() * l.d;
  std::vector<point> pts;
  for (int32_t i = 0; i < l.o.count(); ++i) pts.push_back({b.left + l.x(i), b.top + l.y(i)});
  for (int32_t j = 0; j < r.o.count(); ++j) {
    pts.push_back({b.right + r.o.point(j).x * l.d - w, b.top + r.o.point(j).y * l.d});
  }
  polygon(out, pts);
}

// Harpoon figures 1 to 4 (left barb up, left barb down, right barb up,
// right barb down); the shaft thickness comes from outline points 0 and 4.
void harpoon(std::string& out, int32_t figure, const head& l, const head& r, const myrect& b) {
  const double L = b.left, T = b.top, R = b.right, B = b.bottom;
  if (figure <= 2) {
    if (!l.usable(5)) return;
    const double hl = (l.o.point(0).y - l.o.point(4).y) * l.d;
    if (figure == 1) {
      const double Y = T + l.y(2) - hl;
      polygon(out, {{L + l.x(4), Y}, {R, Y}, {R, Y + hl}, {L + l.x(2), Y + hl}, {L + l.x(3), T + l.y(3)}});
    } else {
      const double Z = B - l.o.height() * l.d;  // the head's height in layout units
      polygon(out, {{L + l.x(0), Z + l.y(2) + hl}, {L + l.x(1), Z + l.y(1)}, {L + l.x(2), Z + l.y(2)},
                    {R, Z + l.y(2)}, {R, Z + l.y(2) + hl}});
    }
    return;
  }
  if (!r.usable(5)) return;
  const double hr = (r.o.point(4).y - r.o.point(0).y) * r.d;
  const double w = r.o.width();
  auto rx = [&](int32_t i) { return R + (r.o.point(i).x - w) * r.d; };
  if (figure == 3) {
    const double V = T + r.y(2);
    polygon(out, {{rx(2), V}, {L, V}, {L, V - hr}, {rx(0), V - hr}, {rx(1), T + r.y(1)}});
  } else {
    const double Z = B - r.o.height() * r.d;
    const double U = Z + r.y(2) + hr;
    // The shaft keeps its thickness to its end, as on the screen.
    polygon(out, {{rx(2), Z + r.y(2)}, {rx(3), Z + r.y(3)}, {rx(4), U}, {L, U}, {L, U - hr}});
  }
}

// The box shortened from the left by `from_left` and from the right by
// `from_right` layout units (truncated), top half, bottom half or whole.
myrect part(const myrect& b, double from_left, double from_right, int32_t half) {
  const int32_t h = (b.bottom - b.top) / 2;
  return myrect(static_cast<int32_t>(b.left + from_left), half == 2 ? b.top + h : b.top,
                static_cast<int32_t>(b.right - from_right), b.bottom);
}

}  // namespace

void eps_write_arrow(eps_context& run, std::string& out, epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const head l(run.doc.left_arrowhead, run.doc, n);
    const head r(run.doc.right_arrowhead, run.doc, n);
    const myrect& b = p->box;
    const double k = l.d;
    const double wl = l.o.width();
    const double wr = r.o.width();
    switch (n->subtype) {
      case 29: left_arrow(out, l, b); break;
      case 30: right_arrow(out, r, b); break;
      case 31: left_right_arrow(out, l, r, b); break;
      case 45:
        right_arrow(out, r, part(b, k * 1.5 * wr, k * wr, 0));
        left_arrow(out, l, part(b, 0, 0, 2));
        break;
      case 46:
        right_arrow(out, r, b);
        left_arrow(out, l, part(b, k * wl, k * 1.5 * wl, 2));
        break;
      case 47:
        right_arrow(out, r, b);
        left_arrow(out, l, part(b, 0, 0, 2));
        break;
      case 48:
        harpoon(out, 3, l, r, part(b, k * 1.5 * wr, k * wr, 0));
        harpoon(out, 2, l, r, b);
        break;
      case 49:
        harpoon(out, 3, l, r, b);
        harpoon(out, 2, l, r, part(b, k * wl, k * 1.5 * wl, 0));
        break;
      case 50:
        harpoon(out, 3, l, r, b);
        harpoon(out, 2, l, r, b);
        break;
      case 51: harpoon(out, 1, l, r, b); break;
      case 52: harpoon(out, 2, l, r, b); break;
      case 53: harpoon(out, 3, l, r, b); break;
      case 54: harpoon(out, 4, l, r, b); break;
      default: break;
    }
  }
}
