// Glyphs whose shape follows from the box and the stroke thickness alone:
// bars, slashes, angle brackets, corners and the angle division.
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

// Index of the document spacing that sets how far the slanted stroke of the angle division leans.
constexpr int32_t k_angle_slant_spacing = 126;

void bar(eps_context& run, std::string& out, double l, double t, double r, double b) {
  append_points(out, {l, t, r, b});
  out += "BUZ0line\r";
  run.mark(eps_proc::line);
}

// The second point is the corner where the two strokes meet; the stroke width goes last.
void polyline(eps_context& run, std::string& out, double x1, double y1, double x2, double y2, double x3, double y3,
              double width) {
  append_points(out, {x1, y1, x2, y2, x3, y3, width});
  out += "BUZ0angle\r";
  run.mark(eps_proc::angle);
}

void segment(eps_context& run, std::string& out, double x1, double y1, double x2, double y2, double width) {
  append_points(out, {x1, y1, x2, y2, width});
  out += "BUZ0slash\r";
  run.mark(eps_proc::slash);
}

// Calls f(item, left, top, right, bottom, thickness) for every item.
template <class F>
void each(epsf_t* first, F f) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    // The edges are handed over as doubles, so halves such as (t + b) / 2 keep their fraction.
    f(p, static_cast<double>(p->box.left), static_cast<double>(p->box.top), static_cast<double>(p->box.right), static_cast<double>(p->box.bottom),
      static_cast<double>(p->node->value));
  }
}

}  // namespace

void eps_write_vertical_line(eps_context& run, std::string& out, epsf_t* first) {
  // The box itself is the bar, so the node's thickness is not used.
  each(first, [&](epsf_t*, double l, double t, double r, double b, double) { bar(run, out, l, t, r, b); });
}

void eps_write_vertical_double_line(eps_context& run, std::string& out, epsf_t* first) {
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) {
    // Both bars lie inside the box, against its left and right edges. A box from 100 to 120 with
    // thickness 4 gives bars at 100 to 104 and 116 to 120.
    bar(run, out, l, t, l + v, b);
    bar(run, out, r - v, t, r, b);
  });
}

void eps_write_horizontal_double_line(eps_context& run, std::string& out, epsf_t* first) {
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) {
    bar(run, out, l, t, r, t + v);
    bar(run, out, l, b - v, r, b);
  });
}

void eps_write_vertical_triple_line(eps_context& run, std::string& out, epsf_t* first) {
  const double g = run.doc.to_device(1.0f);
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) {
    // The middle bar is placed one gap g after the first, cut to a whole unit, and not centred in
    // the box. With l = 100, v = 4 and g = 32 it runs from 136 to 140, while the third bar stays
    // against the right edge.
    const double m = static_cast<int32_t>(l + v + g);
    bar(run, out, l, t, l + v, b);
    bar(run, out, m, t, m + v, b);
    bar(run, out, r - v, t, r, b);
  });
}

void eps_write_horizontal_triple_line(eps_context& run, std::string& out, epsf_t* first) {
  const double g = run.doc.to_device(1.0f);
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) {
    // The same rule turned on its side: the gap is measured down from the first bar, and the last
    // bar keeps to the bottom edge.
    const double m = static_cast<int32_t>(t + v + g);
    bar(run, out, l, t, r, t + v);
    bar(run, out, l, m, r, m + v);
    bar(run, out, l, b - v, r, b);
  });
}

void eps_write_slash(eps_context& run, std::string& out, epsf_t* first) {
  // Runs from the top right corner to the bottom left, with the node's value as stroke width.
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) { segment(run, out, r, t, l, b, v); });
}

void eps_write_backslash(eps_context& run, std::string& out, epsf_t* first) {
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) { segment(run, out, l, t, r, b, v); });
}

void eps_write_cross(eps_context& run, std::string& out, epsf_t* first) {
  // Each call walks the whole list from first, so all slashes are written before the first
  // backslash.
  eps_write_slash(run, out, first);
  eps_write_backslash(run, out, first);
}

void eps_write_langle(eps_context& run, std::string& out, epsf_t* first) {
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) {
    // The point of the bracket lies on the left edge at half the height, and both arms end on the
    // right edge.
    polyline(run, out, r, t, l, (t + b) / 2, r, b, v);
  });
}

void eps_write_rangle(eps_context& run, std::string& out, epsf_t* first) {
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) {
    polyline(run, out, l, t, r, (t + b) / 2, l, b, v);
  });
}

void eps_write_corner(eps_context& run, std::string& out, epsf_t* first) {
  each(first, [&](epsf_t* p, double l, double t, double r, double b, double) {
    // Only the low 16 bits of the node's value count as thickness, so it is read again here and
    // the one passed in is ignored.
    const double v = static_cast<int16_t>(p->node->value);
    const double w = r - l;  // both legs as long as the box is wide
    const int32_t s = p->node->subtype;
    // These tests are separate and not a chain because 67 and 68 each match two of them. 63 to 66
    // draw one corner each: top left, top right, bottom left, bottom right. 67 draws both left
    // corners and 68 both right ones. The vertical leg is w long whatever the height of the box.
    if (s == 63 || s == 67) polyline(run, out, r, t, l, t, l, t + w, v);
    if (s == 64 || s == 68) polyline(run, out, l, t, r, t, r, t + w, v);
    if (s == 65 || s == 67) polyline(run, out, l, b - w, l, b, r, b, v);
    if (s == 66 || s == 68) polyline(run, out, r, b - w, r, b, l, b, v);
  });
}

void eps_write_angle_division(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node) return;
  const float s = eps_level_points(run.doc, first->node);
  // The slant is worked out once, at the first node's size, and applied to every item in the list.
  const int32_t c = round_to_int(run.doc.unit_to_device(run.doc.get_spacing(k_angle_slant_spacing), s));
  each(first, [&](epsf_t*, double l, double t, double r, double b, double v) {
    // The stroke comes down from c units right of the top left corner to the bottom left corner,
    // then runs along the bottom edge. With l = 100 and c = 20 it starts at x = 120.
    polyline(run, out, l + c, t, l, b, r, b, v);
  });
}
