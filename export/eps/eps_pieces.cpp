// Characters stretched to a box, fences and braces assembled from font
// pieces, and the contour-integral element.
#include <algorithm>

#include "core/base/mychar.h"
#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_largeop.h"
#include "elements/celem_integral.h"
#include "elements/largeop_native.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_text.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

// Extenders one gap may take: a bound for tiny or degenerate pieces.
constexpr int32_t k_max_extenders = 4096;

// A piece of the fence: its symbol measured in the fence's face at size S
// (layout units) at 100 percent, so that its metrics are layout units.
struct piece {
  // The ink rectangle counts y upwards from the baseline: ink.bottom is the upper edge and ink.top
  // the lower, negative below the baseline. Adding ink.bottom to a page y therefore puts the ink's
  // upper edge there, and adding ink.top puts its lower edge there.
  mychar c;
  // The untruncated code, used for showing and comparing; c.code keeps only 16 bits for measuring.
  uint32_t code = 0;
};

// The caller supplies the face, so each piece is measured in the one font that was selected, even
// if its own symbol names another slot.
piece measure_piece(const ceqn& doc, int32_t symbol_id, const std::string& face, int32_t bold, int32_t size) {
  piece p;
  p.code = doc.get_variant_symbol(symbol_id).code;
  p.c.face.assign_bytes(face.data(), static_cast<uint32_t>(face.size()));
  p.c.face_flags = bold;
  p.c.size = static_cast<float>(size);
  p.c.code = static_cast<uint16_t>(p.code);
  p.c.measure(100.0f);
  return p;
}

// What every piece builder shares: the size, the face (of the piece whose
// slot decides), the bold bit and the font line.
struct piece_font {
  int32_t size = 0;
  std::string face;
  int32_t bold = 0;
  double one = 32.0;  // one point in layout units
};

// Writes the font line as well as returning the font, so it must run before the first piece is
// shown. A size of 384 units is written as 12.000 points.
piece_font select_piece_font(eps_context& run, std::string& out, const ceq* node, int32_t face_symbol) {
  piece_font f;
  f.size = static_cast<int32_t>(run.doc.get_node_font_size_device(node));
  const mystring& face = run.doc.get_font_name(run.doc.get_variant_symbol(face_symbol).font_slot);
  // The name's data may not be passed on as a null pointer, so an empty literal stands in for it.
  f.face.assign(face.data() ? face.data() : "", face.length());
  f.bold = run.doc.get_node_face_flags(node) & 1;
  f.one = run.doc.to_device(1.0f);
  append_fixed3(out, f.size / 32.0);
  out += ' ';
  out += eps_font_literal(run, f.face, f.bold);
  out += " BUZ0sf\r";
  run.mark(eps_proc::fonts);
  return f;
}

void show(eps_context& run, std::string& out, const piece& p, double x, double y) {
  eps_show_char(run, out, x, y, p.code);
}

// Extenders down a gap from g0 to g1, `step` apart, then one flush with g1.
void fill_vertical(eps_context& run, std::string& out, const piece& x, double left, int32_t g0, int32_t g1,
                   int32_t step) {
  // A step of zero or less would never advance through the gap; one unit is the least allowed.
  step = std::max(1, step);
  int32_t y = g0;
  // Runs while a whole extender still fits. With ink 100 high, a gap from 0 to 250 and a step of
  // 79, extenders start at 0 and 79; at 158 only 92 units remain and the loop stops.
  for (int32_t n = 0; n < k_max_extenders && g1 - y >= x.c.ink.height(); ++n) {
    show(run, out, x, left, static_cast<double>(y) + x.c.ink.bottom);
    y += step;
  }
  // Drawn even when the loop drew nothing. In the example it covers 150 to 250 and overlaps the
  // extender ending at 179, so no hole is left; in a gap shorter than the extender it reaches back
  // over the piece before.
  show(run, out, x, left, static_cast<double>(g1) + x.c.ink.top);
}

// Extenders rightwards from x0 to x1, then one flush with x1.
void fill_horizontal(eps_context& run, std::string& out, const piece& x, int32_t x0, int32_t x1, double y) {
  // One unit less than the distance from ink start to pen end, so neighbours overlap: advance 60
  // and bearing 4 give a step of 55.
  const int32_t step = std::max(1, x.c.advance - x.c.bearing - 1);
  int32_t at = x0;
  for (int32_t n = 0; n < k_max_extenders && x1 - at >= x.c.ink.width(); ++n) {
    show(run, out, x, static_cast<double>(at) - x.c.bearing, y);
    at += step;
  }
  show(run, out, x, static_cast<double>(x1) - x.c.bearing - x.c.ink.width(), y);
}

}  // namespace

// Scales one character so that its ink, not its advance box, fills the rectangle. The two scale
// factors are written in thousandths, as BUZ0vsf expects: ink 32 wide in a box 64 wide gives 2000.
void eps_stretched_char(eps_context& run, std::string& out, const myrect& box, const std::string& face,
                        int32_t flags, float size_pt, uint32_t code) {
  mychar c;
  c.face.assign_bytes(face.data(), static_cast<uint32_t>(face.size()));
  c.face_flags = flags;
  c.size = size_pt;
  c.code = static_cast<uint16_t>(code);
  // 3200 percent is 32 units to the point, which brings the ink into the same units as the box.
  c.measure(3200.0f);
  const double H = std::max(1, box.height());
  // Blank ink measures zero, so at least 1 is used to keep the divisions defined.
  const double h = std::max(1, c.ink.height());
  const double W = std::max(1, box.width());
  const double w = std::max(1, c.ink.width());
  append_numbers(out, {size_pt, W / w * 1000.0, H / h * 1000.0});
  out += eps_font_literal(run, face, flags);
  out += " BUZ0vsf\r";
  run.mark(eps_proc::fonts);
  // The ink's left edge (the bearing) and lower edge land on the box's.
  const double x = static_cast<double>(box.left) - c.bearing * (W / w);
  const double y = c.ink.top * (H / h) + box.bottom + 1;
  eps_show_char(run, out, x, y, code);
}

// Draws the two ends flush with the box and fills between them. The argument order is top,
// extender, bottom, while the brace version takes the extender last; all are plain integers, so a
// swap compiles silently.
void eps_vertical_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t top, int32_t ext,
                         int32_t bottom) {
  if (!item || !item->node) return;
  const piece_font f = select_piece_font(run, out, item->node, ext);
  const piece t = measure_piece(run.doc, top, f.face, f.bold, f.size);
  const piece x = measure_piece(run.doc, ext, f.face, f.bold, f.size);
  const piece u = measure_piece(run.doc, bottom, f.face, f.bold, f.size);
  const myrect& b = item->box;
  // One shared origin keeps the pieces aligned with each other; the smallest bearing makes the
  // leftmost ink touch the box edge.
  const double left = static_cast<double>(b.left) - std::min(t.c.bearing, u.c.bearing);
  const auto P = static_cast<int32_t>(f.one);
  show(run, out, t, left, static_cast<double>(b.top) + t.c.ink.bottom + 1);
  show(run, out, u, left, static_cast<double>(b.bottom) + u.c.ink.top - 1);
  const int32_t g0 = b.top + t.c.ink.bottom - P;
  // When the bottom piece is the extender itself, the gap ends one point inside its ink. Otherwise
  // the end is taken one point below the piece's ascent line.
  const int32_t g1 = u.code == x.code ? b.bottom - u.c.ink.height() + P : b.bottom + u.c.ink.top - u.c.ascent + P;
  fill_vertical(run, out, x, left, g0, g1, x.c.ink.bottom - 1);
}

void eps_vertical_brace_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t top, int32_t mid,
                               int32_t bottom, int32_t ext) {
  if (!item || !item->node) return;
  const piece_font f = select_piece_font(run, out, item->node, mid);
  const piece t = measure_piece(run.doc, top, f.face, f.bold, f.size);
  const piece m = measure_piece(run.doc, mid, f.face, f.bold, f.size);
  const piece u = measure_piece(run.doc, bottom, f.face, f.bold, f.size);
  const piece x = measure_piece(run.doc, ext, f.face, f.bold, f.size);
  const myrect& b = item->box;
  const int32_t H = b.height();
  const double left = static_cast<double>(b.left) - std::min({t.c.bearing, m.c.bearing, u.c.bearing});
  const auto P = static_cast<int32_t>(f.one);
  show(run, out, t, left, static_cast<double>(b.top) + t.c.ink.bottom + 1);
  // Centres the middle piece's ink: with a box 1000 high and ink 300 high, it spans 350 to 650
  // below the box top.
  show(run, out, m, left, static_cast<double>(b.top) + (H + m.c.ink.height()) / 2 + m.c.ink.top);
  show(run, out, u, left, static_cast<double>(b.bottom) + u.c.ink.top - 1);
  const bool face_ends_in_2 = !f.face.empty() && f.face.back() == '2';
  const int32_t mid_top = b.top + (H - m.c.ink.height()) / 2;
  // The upper gap ends relative to the middle piece's lower ink offset for faces whose name ends
  // in 2, and one point below its ascent line for the others.
  const int32_t first_end = face_ends_in_2 ? mid_top + m.c.ink.top + P : mid_top + m.c.ink.bottom - m.c.ascent + P;
  const int32_t step = x.c.ink.height() - 2;
  fill_vertical(run, out, x, left, b.top + t.c.ink.bottom - P, first_end, step);
  // Starts one point inside the middle piece's lower edge: 350 + 300 - 32 = 618 in the example
  // above.
  const auto second_start = static_cast<int32_t>(b.top + (H - m.c.ink.height()) * 0.5 + m.c.ink.height() - P);
  fill_vertical(run, out, x, left, second_start, b.bottom + u.c.ink.top - u.c.ascent + P, step);
}

void eps_horizontal_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t left, int32_t ext,
                           int32_t right) {
  if (!item || !item->node) return;
  const piece_font f = select_piece_font(run, out, item->node, ext);
  const piece a = measure_piece(run.doc, left, f.face, f.bold, f.size);
  const piece x = measure_piece(run.doc, ext, f.face, f.bold, f.size);
  const piece z = measure_piece(run.doc, right, f.face, f.bold, f.size);
  const myrect& b = item->box;
  const double y = static_cast<double>(b.top) + item->node->baseline;
  const auto P = static_cast<int32_t>(f.one);
  show(run, out, a, static_cast<double>(b.left) - a.c.bearing, y);
  show(run, out, z, static_cast<double>(b.right) - z.c.bearing - z.c.ink.width(), y);
  // The gap begins one point before the left piece's pen end and finishes one point inside the
  // right piece's ink, so both joints overlap.
  fill_horizontal(run, out, x, b.left + a.c.advance - a.c.bearing - P, b.right - z.c.bearing - z.c.ink.width() + P,
                  y);
}

void eps_horizontal_brace_pieces(eps_context& run, std::string& out, const epsf_t* item, int32_t left,
                                 int32_t mid, int32_t right, int32_t ext) {
  if (!item || !item->node) return;
  const piece_font f = select_piece_font(run, out, item->node, mid);
  const piece a = measure_piece(run.doc, left, f.face, f.bold, f.size);
  const piece m = measure_piece(run.doc, mid, f.face, f.bold, f.size);
  const piece z = measure_piece(run.doc, right, f.face, f.bold, f.size);
  const piece x = measure_piece(run.doc, ext, f.face, f.bold, f.size);
  const myrect& b = item->box;
  const int32_t W = b.width();
  const double y = static_cast<double>(b.top) + item->node->baseline;
  const auto P = static_cast<int32_t>(f.one);
  // The origin that centres the middle ink: width 600, ink 100 and bearing 4 give 246, so the ink
  // covers 250 to 350.
  const int32_t mx = b.left + W / 2 - m.c.ink.width() / 2 - m.c.bearing;
  show(run, out, a, static_cast<double>(b.left) - a.c.bearing, y);
  show(run, out, m, mx, y);
  show(run, out, z, static_cast<double>(b.right) - z.c.bearing - z.c.ink.width(), y);
  fill_horizontal(run, out, x, b.left + a.c.advance - a.c.bearing - P, mx + P, y);
  // The start equals mx plus the middle piece's advance, less one point.
  fill_horizontal(run, out, x, b.left + W / 2 + m.c.advance - m.c.ink.width() / 2 - m.c.bearing - P,
                  b.right - z.c.bearing - z.c.ink.width() + P, y);
}

// Walks the chain until it ends or an item has no node. The function writes no font line itself.
void eps_contour_integral(eps_context& run, std::string& out, epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const celem_integral::signs signs = celem_integral::signs_of(run.doc, n);
    const uint32_t code = signs.code;
    const int32_t count = signs.count;
    if (signs.one_glyph) {
      // The font set's double or triple contour sign holds its ring.
      eps_show_char(run, out, static_cast<double>(p->box.left) - n->font.bearing,
                    static_cast<double>(p->box.bottom) + n->font.ink.top, code);
      continue;
    }
    const int32_t lw = get_fraction_space_type(n) == 8 ? 8 : 7;
    const int32_t a = run.doc.get_integral_advance(n);
    // The ring widens by one advance for each extra sign: three signs with advance 200 and a ring
    // height of 300 give 700. A single sign gives w equal to a, a circle.
    const int32_t w = (count - 1) * n->font.advance + a;
    const int32_t l = (p->box.left + p->box.right) / 2 - w / 2;
    const int32_t t = (p->box.top + p->box.bottom) / 2 - a / 2;
    // Operand order is that of BUZ0ellipse: two radii, centre, line width.
    append_points(out, {w / 2.0, a / 2.0, l + w / 2.0, t + a / 2.0, static_cast<double>(lw)});
    out += "BUZ0ellipse\r";
    run.mark(eps_proc::ellipse);
    for (int32_t i = 0; i < count; ++i) {
      eps_show_char(run, out, static_cast<double>(n->font.advance) * i - n->font.bearing + p->box.left,
                    static_cast<double>(n->font.ink.top) + 1 + p->box.bottom, code);
    }
  }
}
