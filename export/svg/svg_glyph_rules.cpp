// Stretchy glyphs of straight strokes and bars: angle brackets, slashes,
// rules, corners, the angle division and the cup and cap with a bar.
#include <cstdio>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "core/services/layout_numbers.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_path.h"
#include "export/svg/svg_writer.h"

namespace {

// A polyline of layout points, "M x y L x y ...".
std::string line(std::initializer_list<svg_point> pts) { return svg_path(std::vector<svg_point>(pts), false); }

}  // namespace

// The walk ends at the end of the list or at the first item without a node. The tip lies at the
// middle height, held as a double so that an odd sum keeps its half: top 100 and bottom 205 give
// 152.5.
void svg_writer::write_langle(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    const double m = (b.top + b.bottom) * 0.5;
    stroked_path(line({{b.right, b.top}, {b.left, m}, {b.right, b.bottom}}), p->node);
  }
}

void svg_writer::write_rangle(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    const double m = (b.top + b.bottom) * 0.5;
    stroked_path(line({{b.left, b.top}, {b.right, m}, {b.left, b.bottom}}), p->node);
  }
}

void svg_writer::write_slash(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    stroked_path(line({{p->box.right, p->box.top}, {p->box.left, p->box.bottom}}), p->node);
  }
}

void svg_writer::write_backslash(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    stroked_path(line({{p->box.left, p->box.top}, {p->box.right, p->box.bottom}}), p->node);
  }
}

void svg_writer::write_cross(epsf_t* first) {
  // Two passes over the list: every slash is written before the first backslash, so with several
  // items the two strokes of one cross are not neighbours in the output.
  write_slash(first);
  write_backslash(first);
}

void svg_writer::write_single_line(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    // Tested per item, so the items after a transparent rule are still drawn.
    if (p->node->subtype == 59) continue;  // the transparent rule
    filled_bar(p->box.left, p->box.top, p->box.right, p->box.bottom, p->node);
  }
}

void svg_writer::write_vertical_double_line(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    // The node's value is the thickness of a bar. Both bars grow inwards from the box edges: left
    // 0, right 100 and a value of 10 give 0 to 10 and 90 to 100.
    const int32_t v = p->node->value;
    filled_bar(b.left, b.top, b.left + v, b.bottom, p->node);
    filled_bar(b.right - v, b.top, b.right, b.bottom, p->node);
  }
}

void svg_writer::write_horizontal_double_line(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    const int32_t v = p->node->value;
    filled_bar(b.left, b.top, b.right, b.top + v, p->node);
    filled_bar(b.left, b.bottom - v, b.right, b.bottom, p->node);
  }
}

void svg_writer::write_vertical_triple_line(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    const int32_t v = p->node->value;
    // The middle bar starts one point after the first bar ends, cut to a whole unit, while the
    // last bar is measured back from the right edge. The gaps match only when the box is about
    // three bars and two points wide.
    const auto x0 = static_cast<int32_t>((b.left + v) + doc.to_device(1.0f));
    filled_bar(b.left, b.top, b.left + v, b.bottom, p->node);
    filled_bar(x0, b.top, x0 + v, b.bottom, p->node);
    filled_bar(b.right - v, b.top, b.right, b.bottom, p->node);
  }
}

void svg_writer::write_horizontal_triple_line(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    const int32_t v = p->node->value;
    const auto y0 = static_cast<int32_t>((b.top + v) + doc.to_device(1.0f));
    filled_bar(b.left, b.top, b.right, b.top + v, p->node);
    filled_bar(b.left, y0, b.right, y0 + v, p->node);
    filled_bar(b.left, b.bottom - v, b.right, b.bottom, p->node);
  }
}

// Corners: the vertical arm is as long as the box is wide.
void svg_writer::write_ulcorner(epsf_t* first) {
  // y grows downwards, so the arm ends at the top plus the box width, and the height is not read:
  // top 100 and width 40 end it at 140. The lower corners subtract the width from the bottom
  // instead.
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    stroked_path(line({{b.right, b.top}, {b.left, b.top}, {b.left, static_cast<double>(b.top) + b.width()}}), p->node);
  }
}

void svg_writer::write_urcorner(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    stroked_path(line({{b.left, b.top}, {b.right, b.top}, {b.right, static_cast<double>(b.top) + b.width()}}), p->node);
  }
}

void svg_writer::write_llcorner(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    stroked_path(line({{b.left, static_cast<double>(b.bottom) - b.width()}, {b.left, b.bottom}, {b.right, b.bottom}}),
                 p->node);
  }
}

void svg_writer::write_lrcorner(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    stroked_path(line({{b.right, static_cast<double>(b.bottom) - b.width()}, {b.right, b.bottom}, {b.left, b.bottom}}),
                 p->node);
  }
}

void svg_writer::write_ullcorner(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    // Two separate paths leave the side open between the corners: a height of 200 and a width of
    // 40 leave a gap of 120. At twice the width or less the arms meet or overlap.
    stroked_path(line({{b.right, b.top}, {b.left, b.top}, {b.left, static_cast<double>(b.top) + b.width()}}), p->node);
    stroked_path(line({{b.left, static_cast<double>(b.bottom) - b.width()}, {b.left, b.bottom}, {b.right, b.bottom}}),
                 p->node);
  }
}

void svg_writer::write_ulrcorner(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    stroked_path(line({{b.left, b.top}, {b.right, b.top}, {b.right, static_cast<double>(b.top) + b.width()}}), p->node);
    stroked_path(line({{b.right, static_cast<double>(b.bottom) - b.width()}, {b.right, b.bottom}, {b.left, b.bottom}}),
                 p->node);
  }
}

void svg_writer::write_angle_division(epsf_t* first) {
  // The size is read from the first node, so this check must come before it. The offset is then
  // computed once and shared by the whole list, whatever size level later items have.
  if (!first || !first->node) return;
  const float s = cunit::to_points(doc.get_size(first->node->get_size_level()), doc.get_full_size());
  const int32_t o = round_to_int(doc.unit_to_device(doc.get_spacing(126), s));
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    stroked_path(line({{static_cast<double>(b.left) + o, b.top}, {b.left, b.bottom}, {b.right, b.bottom}}), p->node);
  }
}

namespace {

// The bar of the cup and cap: half the height above the bottom, at least
// one point.
double bar_rise(const ceqn& doc, const myrect& b) {
  const double d = b.height() / 2.0;
  const double one = doc.to_device(1.0f);
  // In a box less than two points high the minimum wins and lifts the bar above the middle.
  return d < one ? one : d;
}

}  // namespace

void svg_writer::write_cup_with_bar(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    // SVG paints a stroke half on each side of its path, so the outline is moved in by half the
    // node's value. The integer division drops a remainder: 5 gives 2.
    const int32_t hv = p->node->value / 2;
    const double d = bar_rise(doc, b);
    const double l = b.left + hv, r = b.right - hv;
    // The bar's leading "M " is cut off by substr(2) and written again with wider blanks. That M
    // starts a second subpath, so one path holds both parts without a line from the cup's right
    // arm to the bar.
    stroked_path(line({{l, b.top}, {l, b.bottom - hv}, {r, b.bottom - hv}, {r, b.top}}) + "  M  " +
                     line({{l, b.bottom - d}, {r, b.bottom - d}}).substr(2),
                 p->node);
  }
}

void svg_writer::write_cap_with_bar(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect& b = p->box;
    const int32_t hv = p->node->value / 2;
    const double d = bar_rise(doc, b);
    const double l = b.left + hv, r = b.right - hv;
    // The bar keeps its own M here, so blanks alone separate the subpaths. Its height still counts
    // up from the bottom, although the cap is closed at the top.
    stroked_path(line({{l, b.bottom}, {l, b.top + hv}, {r, b.top + hv}, {r, b.bottom}}) + "   " +
                     line({{l, b.bottom - d}, {r, b.bottom - d}}) + " ",
                 p->node);
  }
}
