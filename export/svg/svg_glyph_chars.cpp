// Stretchy glyphs drawn with characters of the equation fonts: one whole
// sign stretched to the box, or top, bottom, middle and extension pieces;
// integral signs, long-division signs, harpoon pairs and the dotted row.
#include <algorithm>

#include "core/base/mychar.h"
#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_stretch.h"
#include "export/eps/epsf_item.h"
#include "export/svg/svg_writer.h"
#include "glyphs/arrowhead_outline.h"

namespace {

// Bounds for pieces and signs a degenerate glyph or document would repeat
// without end.
constexpr int32_t k_max_pieces = 4096;
constexpr int32_t k_max_signs = 64;

int32_t symbol(const char* name) { return ceqn_table::find_symbol(name); }

// A name without data becomes the empty literal, because std::string must not be built from a null
// pointer. The explicit length copies the bytes as stored instead of stopping at a zero byte.
std::string slot_face(const ceqn& doc, int32_t slot) {
  const mystring& f = doc.get_font_name(slot);
  return std::string(f.data() ? f.data() : "", f.length());
}

// The cast drops the fraction, so 11.8 points become 11. Whole signs, contour arrows, the division
// sign and the dotted row use this size, while stretched pieces keep the unrounded device size
// from pieces_of.
float whole_points(const ceqn& doc, const ceq* n) {
  return static_cast<float>(static_cast<int32_t>(doc.get_node_font_size(n)));
}

// Callers reach device units, 32 to a point, in two ways: a size already in device units with 100
// percent, or a size in points with 3200. For 10 points both come to 320. A negative size is
// measured as 0.
mychar measure(const std::string& face, int32_t flags, float size, uint16_t code, float percent) {
  mychar c;
  c.face.assign_bytes(face.data(), static_cast<uint32_t>(face.size()));
  c.face_flags = flags;
  c.size = std::max(0.0f, size);
  c.code = code;
  c.measure(percent);
  return c;
}

// One piece measured in device units: ink.top is its lower ink end above the
// baseline (lo), ink.bottom its upper one (hi).
struct piece {
  mychar c;
  uint16_t code = 0;
  int32_t lo() const { return c.ink.top; }
  int32_t hi() const { return c.ink.bottom; }
  int32_t ink_h() const { return c.ink.height(); }
  int32_t ink_w() const { return c.ink.width(); }
  int32_t lb() const { return c.bearing; }
};

// The face, size and bold bit of a glyph's pieces (the extension piece's
// slot decides the face).
struct piece_set {
  std::string face;
  float size = 0;  // device units
  int32_t bold = 0;
  int32_t one = 32;  // one point in device units
  // Only the code is taken from the symbol. The face is the set's, so a glyph's pieces have to be
  // in the same font as its extension piece.
  piece get(const ceqn& doc, int32_t id) const {
    piece p;
    p.code = static_cast<uint16_t>(doc.get_variant_symbol(id).code);
    p.c = measure(face, bold, size, p.code, 100.0f);
    return p;
  }
};

// Only bit 0 of the node's face flags reaches the pieces, whereas draw_fences passes all the flags
// for a whole sign. The document's own point size replaces the default of 32 and later serves as
// the overlap at the seams.
piece_set pieces_of(const ceqn& doc, const ceq* n, int32_t ext) {
  piece_set s;
  s.face = slot_face(doc, doc.get_variant_symbol(ext).font_slot);
  s.size = doc.get_node_font_size_device(n);
  s.bold = doc.get_node_face_flags(n) & 1;
  s.one = static_cast<int32_t>(doc.to_device(1.0f));
  return s;
}

// What p2 and p3 mean depends on the row. With p4 null, p3 is the extension; with p4 set, p2 is
// the middle piece and p3 the far end. A list must go to the writer that fits its rows, since the
// brace writers look up p4. Floors and ceilings have one plain end, so they name the extension
// piece as that end.
struct fence_row {
  int32_t subtype;
  const char* whole;
  const char* p1;  // top or left
  const char* p2;  // middle, or bottom / right
  const char* p3;  // bottom / right, or extension
  const char* p4;  // extension of braces
};

// clang-format off
constexpr fence_row k_rows[] = {
  {3, "\\lparen", "\\parenlefttp", "\\parenleftbt", "\\parenleftex", nullptr},
  {4, "\\rparen", "\\parenrighttp", "\\parenrightbt", "\\parenrightex", nullptr},
  {5, "\\lbracket", "\\bracketlefttp", "\\bracketleftbt", "\\bracketleftex", nullptr},
  {6, "\\rbracket", "\\bracketrighttp", "\\bracketrightbt", "\\bracketrightex", nullptr},
  {7, "\\lbrace", "\\bracelefttp", "\\braceleftmid", "\\braceleftbt", "\\braceleftex"},
  {8, "\\rbrace", "\\bracerighttp", "\\bracerightmid", "\\bracerightbt", "\\bracerightex"},
  {11, "\\lfloor", "\\bracketleftex", "\\bracketleftbt", "\\bracketleftex", nullptr},
  {12, "\\rfloor", "\\bracketrightex", "\\bracketrightbt", "\\bracketrightex", nullptr},
  {13, "\\lceil", "\\bracketlefttp", "\\bracketleftex", "\\bracketleftex", nullptr},
  {14, "\\rceil", "\\bracketrighttp", "\\bracketrightex", "\\bracketrightex", nullptr},
  {15, "\\overbrace", "\\overbracetp", "\\overbracemid", "\\overbracebt", "\\overbraceex"},
  {16, "\\underbrace", "\\underbracetp", "\\underbracemid", "\\underbracebt", "\\underbraceex"},
  {17, "\\overbracket", "\\overbrackettp", "\\overbracketbt", "\\overbracketex", nullptr},
  {18, "\\underbracket", "\\underbrackettp", "\\underbracketbt", "\\underbracketex", nullptr},
  {19, "\\overparen", "\\overparentp", "\\overparenbt", "\\overparenex", nullptr},
  {20, "\\underparen", "\\underparentp", "\\underparenbt", "\\underparenex", nullptr},
  {33, "\\lbbracket", "\\bbracketlefttp", "\\bbracketleftbt", "\\bbracketleftex", nullptr},
  // The fallback glyph, drawn as the left double bracket it is sized as.
  {-1, "\\lbbracket", "\\bbracketlefttp", "\\bbracketleftbt", "\\bbracketleftex", nullptr},
  {34, "\\rbbracket", "\\bbracketrighttp", "\\bbracketrightbt", "\\bbracketrightex", nullptr},
  {39, "\\lopenbracket", "\\openbracketlefttp", "\\openbracketleftbt", "\\openbracketleftex", nullptr},
  {40, "\\ropenbracket", "\\openbracketrighttp", "\\openbracketrightbt", "\\openbracketrightex", nullptr},
  {41, "\\widetilde", nullptr, nullptr, nullptr, nullptr},
  {42, "\\widevarhat", nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

const fence_row* row_of(int32_t subtype) {
  // A subtype that is not in the table gives null, and draw_fences then skips the glyph. The -1
  // row is found by plain comparison like the others.
  for (const fence_row& r : k_rows) {
    if (r.subtype == subtype) return &r;
  }
  return nullptr;
}

// The answer is also false when the node has no stretch info. A true result therefore proves that
// the info exists, and write_signs relies on this when it reads the variant without a null check.
bool whole_asked(const ceq* n) {
  const auto* st = node_info_as<cinfo_stretch>(n);
  return st && st->whole_glyph;
}

// The unsigned cast turns a negative value into a huge one, so -1 is cut to 64 signs, while 3
// gives 3 and 0 gives none.
int32_t sign_count(const ceq* n) {
  return static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(n->value), k_max_signs));
}

}  // namespace

// --- whole signs and pieces ---

namespace {

// The walk stops at the end of the list or at the first item without a node. The callback gets
// just the glyphs to be built from pieces, with their table row, so one loop serves vertical,
// horizontal and brace layouts.
template <class Pieces>
void draw_fences(svg_writer& w, epsf_t* first, bool whole_always, Pieces pieces) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const fence_row* row = row_of(n->subtype);
    if (!row) continue;
    if (!whole_always && !whole_asked(n)) {
      pieces(p, *row);
      continue;
    }
    // When whole_always is set the node may have no stretch info, so null must be handled here and
    // counts as variant 0. The variant is an offset from the base code: base 200 with variant 3
    // selects character 203.
    const auto* st = node_info_as<cinfo_stretch>(n);
    const ceqn_symbol& whole = w.doc.get_variant_symbol(symbol(row->whole));
    const auto code = static_cast<uint16_t>(whole.code + (st ? st->variant : 0));
    w.write_char_in_rect(p->box, slot_face(w.doc, whole.font_slot), w.doc.get_node_face_flags(n),
                         whole_points(w.doc, n), code, n->color);
  }
}

}  // namespace

// For the three-piece rows p1 is the top, p2 the bottom and p3 the extension. Names are resolved
// per glyph because one list may mix subtypes.
void svg_writer::write_fence_glyphs(epsf_t* first) {
  draw_fences(*this, first, false, [this](const epsf_t* p, const fence_row& r) {
    write_vertical_pieces(p, symbol(r.p1), symbol(r.p2), symbol(r.p3));
  });
}

void svg_writer::write_brace_glyphs(epsf_t* first) {
  draw_fences(*this, first, false, [this](const epsf_t* p, const fence_row& r) {
    write_vertical_brace_pieces(p, symbol(r.p1), symbol(r.p2), symbol(r.p3), symbol(r.p4));
  });
}

void svg_writer::write_over_under_glyphs(epsf_t* first) {
  draw_fences(*this, first, false, [this](const epsf_t* p, const fence_row& r) {
    write_horizontal_pieces(p, symbol(r.p1), symbol(r.p2), symbol(r.p3));
  });
}

void svg_writer::write_over_under_brace_glyphs(epsf_t* first) {
  draw_fences(*this, first, false, [this](const epsf_t* p, const fence_row& r) {
    write_horizontal_brace_pieces(p, symbol(r.p1), symbol(r.p2), symbol(r.p3), symbol(r.p4));
  });
}

// The wide accents have no piece names in the table, so whole_always must stay true: it keeps the
// null names away from symbol() and the empty callback uncalled. The subtype picks the row, which
// is why the hat writer can have the same body.
void svg_writer::write_wide_tilde(epsf_t* first) {
  draw_fences(*this, first, true, [](const epsf_t*, const fence_row&) {});
}

void svg_writer::write_wide_hat(epsf_t* first) {
  draw_fences(*this, first, true, [](const epsf_t*, const fence_row&) {});
}

namespace {

// Extension pieces from s down to e, each hi - 1 below the one before (at
// least one unit), then one whose ink ends at e.
void vertical_run(svg_writer& w, const piece_set& f, const piece& x, int32_t left, int32_t s, int32_t e,
                  int32_t color) {
  // A baseline at s + hi puts the upper ink end at s. Stepping by hi - 1 makes neighbours overlap
  // by a unit when the ink ends on the baseline. With hi and ink height 20, lo 0, s 100 and e 150,
  // the baselines are 120 and 139; from 138 only 12 units remain, less than a piece, so the loop
  // ends.
  const int32_t step = std::max(1, x.hi() - 1);
  for (int32_t k = 0; k < k_max_pieces && x.ink_h() < e - s; ++k) {
    w.write_text_char_at(left, s + x.hi(), x.code, f.face, f.size / 32, color);
    s += step;
  }
  // This piece is drawn even if the loop placed none, so a short sign still gets one extension.
  // Aligning its lower end with e avoids overshooting the end piece, at the cost of a larger
  // overlap with the piece before. In the example above its baseline is 150.
  w.write_text_char_at(left, e + x.lo(), x.code, f.face, f.size / 32, color);
}

// Extension pieces from s right to e, then one whose ink ends at e.
void horizontal_run(svg_writer& w, const piece_set& f, const piece& x, int32_t y, int32_t s, int32_t e,
                    int32_t color) {
  // Subtracting the bearing from the pen position puts the left ink edge at s. The step is the
  // advance without the bearing, less one unit for the overlap; the floor of 1 keeps s moving for
  // a glyph that has no advance.
  const int32_t step = std::max(1, x.c.advance - x.lb() - 1);
  for (int32_t k = 0; k < k_max_pieces && x.ink_w() < e - s; ++k) {
    w.write_text_char_at(s - x.lb(), y, x.code, f.face, f.size / 32, color);
    s += step;
  }
  w.write_text_char_at(e - x.lb() - x.ink_w(), y, x.code, f.face, f.size / 32, color);
}

}  // namespace

void svg_writer::write_vertical_pieces(const epsf_t* item, int32_t top, int32_t bottom, int32_t ext) {
  if (!item || !item->node) return;
  const ceq* n = item->node;
  const piece_set f = pieces_of(doc, n, ext);
  const piece t = f.get(doc, top), b = f.get(doc, bottom), x = f.get(doc, ext);
  const myrect& r = item->box;
  // All pieces share this pen position, so the font's own bearings line them up. The smaller
  // bearing is used so that the end piece reaching farther left touches the box edge: bearings 3
  // and 5 put the pen 3 units left of the box.
  const int32_t left = r.left - std::min(t.lb(), b.lb());
  const float size = f.size / 32;
  // The extra unit keeps both ends inside the box: the upper ink end lands at r.top + 1 and the
  // lower one of the bottom piece at r.bottom - 1. The pieces keep their font size, and a taller
  // box just takes more extension pieces.
  write_text_char_at(left, r.top + t.hi() + 1, t.code, f.face, size, n->color);
  write_text_char_at(left, r.bottom + b.lo() - 1, b.code, f.face, size, n->color);
  const int32_t s = r.top + t.hi() - f.one;
  // When the bottom end is the extension piece itself, as in the ceiling rows, its upper edge is
  // found from the ink height; other ends use their ascent above the baseline. The added point
  // lets the run reach into the end piece, so no gap shows at the seam.
  const int32_t e = x.code != b.code ? f.one + r.bottom - b.c.ascent + b.lo() : f.one + r.bottom - b.ink_h();
  vertical_run(*this, f, x, left, s, e, n->color);
}

void svg_writer::write_vertical_brace_pieces(const epsf_t* item, int32_t top, int32_t mid, int32_t bottom,
                                             int32_t ext) {
  if (!item || !item->node) return;
  const ceq* n = item->node;
  const piece_set f = pieces_of(doc, n, ext);
  const piece t = f.get(doc, top), m = f.get(doc, mid), b = f.get(doc, bottom), x = f.get(doc, ext);
  const myrect& r = item->box;
  const int32_t H = r.height();
  const int32_t left = r.left - std::min(m.lb(), b.lb());
  const float size = f.size / 32;
  write_text_char_at(left, r.top + t.hi() + 1, t.code, f.face, size, n->color);
  // Adding lo turns the wanted lower ink end into a baseline. For a height of 400 and middle ink
  // of 100, that end is at r.top + 251, which leaves about 150 units above and below the ink.
  write_text_char_at(left, r.top + (H + m.ink_h()) / 2 + m.lo() + 1, m.code, f.face, size, n->color);
  write_text_char_at(left, r.bottom + b.lo() - 1, b.code, f.face, size, n->color);
  // Each of the two runs reaches a point into the middle piece. With height 400, middle ink 100,
  // lo 0 and a point of 32, the first run ends at r.top + 182 and the second starts at r.top +
  // 218, both within ink spanning about 150 to 250.
  vertical_run(*this, f, x, left, r.top + t.hi() - f.one, f.one + r.top + m.lo() + (H - m.ink_h()) / 2, n->color);
  vertical_run(*this, f, x, left, (H - m.ink_h()) / 2 + r.top + m.ink_h() - f.one,
               f.one + r.bottom - b.c.ascent + b.lo(), n->color);
}

void svg_writer::write_horizontal_pieces(const epsf_t* item, int32_t left, int32_t right, int32_t ext) {
  if (!item || !item->node) return;
  const ceq* n = item->node;
  const piece_set f = pieces_of(doc, n, ext);
  const piece l = f.get(doc, left), q = f.get(doc, right), x = f.get(doc, ext);
  const myrect& r = item->box;
  // Horizontal pieces share a baseline rather than a pen position, and the node gives it relative
  // to the box top. The two end pieces are placed by their ink, one unit inside the box edges.
  const int32_t y = r.top + n->baseline;
  const float size = f.size / 32;
  write_text_char_at(r.left - l.lb() + 1, y, l.code, f.face, size, n->color);
  write_text_char_at(r.right - q.lb() - q.ink_w() - 1, y, q.code, f.face, size, n->color);
  // The start is drawn back one point from the end of the left piece's advance and the end is
  // pushed one point towards the right piece, so that overlap hides both joints.
  horizontal_run(*this, f, x, y, r.left + l.c.advance - l.lb() - f.one, f.one + r.right - q.lb() - q.ink_w(),
                 n->color);
}

void svg_writer::write_horizontal_brace_pieces(const epsf_t* item, int32_t left, int32_t mid, int32_t right,
                                               int32_t ext) {
  if (!item || !item->node) return;
  const ceq* n = item->node;
  const piece_set f = pieces_of(doc, n, ext);
  const piece l = f.get(doc, left), m = f.get(doc, mid), q = f.get(doc, right), x = f.get(doc, ext);
  const myrect& r = item->box;
  const int32_t W = r.width();
  const int32_t y = r.top + n->baseline;
  const float size = f.size / 32;
  write_text_char_at(r.left - l.lb() + 1, y, l.code, f.face, size, n->color);
  write_text_char_at(r.left + W / 2 - m.lb() - m.ink_w() / 2, y, m.code, f.face, size, n->color);
  write_text_char_at(r.right - q.lb() - q.ink_w() - 1, y, q.code, f.face, size, n->color);
  // The first run ends at the middle piece's ink, which is centred: a whole
  // ink width and bearing short of the centre it would leave a gap.
  horizontal_run(*this, f, x, y, r.left + l.c.advance - l.lb() - f.one, f.one + r.left + W / 2 - m.ink_w() / 2,
                 n->color);
  // Advance less ink and bearing is the room to the right of the middle ink. With advance 100, ink
  // 90, bearing 5 and a point of 32, the run starts 27 units left of the centre and so overlaps
  // the right half of the middle piece.
  horizontal_run(*this, f, x, y, r.left + W / 2 + m.c.advance - m.ink_w() - m.lb() - f.one,
                 f.one + r.right - q.lb() - q.ink_w(), n->color);
}

// --- integral signs ---

void svg_writer::write_signs(epsf_t* p) {
  // p and its node must not be null; the calling loops test both. The node's advance is the
  // distance between neighbouring signs, so with an advance of 200 two signs start at 0 and 200
  // from the box's left edge.
  const ceq* n = p->node;
  const int32_t count = sign_count(n);
  const int32_t a = n->font.advance;
  const myrect& box = p->box;
  if (whole_asked(n)) {
    const auto* st = node_info_as<cinfo_stretch>(n);
    const ceqn_symbol& xint = doc.get_variant_symbol(k_xint_symbol);
    const auto code = static_cast<uint16_t>(xint.code + st->variant);
    const std::string face = slot_face(doc, xint.font_slot);
    for (int32_t i = 0; i < count; ++i) {
      // The right edge is inclusive, hence the - 1. The width is the measured ink width rather
      // than the advance, so a sign does not widen to fill its slot.
      const int32_t left = box.left + i * a;
      write_char_in_rect(myrect(left, box.top, left + n->font.ink.width() - 1, box.bottom), face, 0,
                         whole_points(doc, n), code, n->color);
    }
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    // A temporary item gives each sign its own slice of the box, one advance wide, so that the
    // ordinary piece writer can draw it. It borrows the node and lasts for this one call.
    epsf_t sign;
    sign.node = p->node;
    sign.box = myrect(box.left + i * a, box.top, box.left + i * a + a - 1, box.bottom);
    write_vertical_pieces(&sign, symbol("\\integraltp"), symbol("\\integralbt"), symbol("\\integralex"));
  }
}

namespace {

// The box around the signs: (count - 1) advances + the integral advance
// wide, the integral advance high, centred on the item.
myrect ring_box(const ceqn& doc, const epsf_t* p) {
  // Three signs with advance 200 and an integral advance of 500 give a box 2 * 200 + 500 = 900
  // wide and 500 high. The ring and the circular arrows both start from this box, so a change here
  // moves both.
  const ceq* n = p->node;
  const auto e = static_cast<int16_t>(doc.get_integral_advance(n));
  const int32_t w = n->font.advance * (sign_count(n) - 1) + e;
  const int32_t left = (p->box.left + p->box.right) / 2 - w / 2;
  const int32_t top = (p->box.top + p->box.bottom) / 2 - e / 2;
  return myrect(left, top, left + w, top + e);
}

}  // namespace

void svg_writer::write_integral_glyphs(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_signs(p);
}

void svg_writer::write_contour_integral_glyphs(epsf_t* first) {
  if (!first || !first->node) return;
  // The width comes from the first glyph and serves the whole list, which is why the null test has
  // to come before the loop. The floor of 1 matters because SVG paints no stroke of width 0.
  const int32_t lw = std::max(1, get_fraction_space_type(first->node));
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const myrect e = ring_box(doc, p);
    svg_element el = element("ellipse");
    el.set_attribute("cx", format_svg_number(static_cast<float>(e.left + e.width() / 2) / 32));
    el.set_attribute("cy", format_svg_number(static_cast<float>(e.top + e.height() / 2) / 32));
    // Dividing by 64 converts from device units and halves the width in one step: a box 900 wide
    // gives rx 14.0625.
    el.set_attribute("rx", format_svg_number(static_cast<float>(e.width()) / 64));
    el.set_attribute("ry", format_svg_number(static_cast<float>(e.height()) / 64));
    el.set_attribute("stroke-width", format_svg_number(static_cast<float>(lw) / 32));
    el.set_attribute("stroke", color_text(p->node->color));
    el.set_attribute("fill", "none");
    write_signs(p);
  }
}

void svg_writer::write_oint_arrow(epsf_t* first, int32_t symbol_id, int32_t side) {
  const ceqn_symbol& arrow = doc.get_variant_symbol(symbol_id);
  const std::string face = slot_face(doc, arrow.font_slot);
  for (epsf_t* p = first; p && p->node; p = p->next) {
    myrect e = ring_box(doc, p);
    // side is -1 or 1 and moves the arrow left or right by 7 percent of the box width, about 70
    // units for a width of 1000. Using offset keeps the size of the box, and the signs are still
    // placed from the unshifted p->box.
    const auto left = static_cast<int32_t>(e.left + side * 0.07 * e.width());
    e.offset(left - e.left, 0);
    write_char_in_rect(e, face, 0, whole_points(doc, p->node), arrow.code, p->node->color);
    write_signs(p);
  }
}

void svg_writer::write_oint_arrow_right_glyphs(epsf_t* first) {
  write_oint_arrow(first, symbol("\\circlearrowrightcenter"), -1);
}

void svg_writer::write_oint_arrow_left_glyphs(epsf_t* first) {
  write_oint_arrow(first, symbol("\\circlearrowleftcenter"), 1);
}

// --- long division ---

namespace {

void division(svg_writer& w, epsf_t* first, bool rule_below) {
  const ceqn_symbol& paren = w.doc.get_variant_symbol(symbol("\\rparen"));
  const std::string face = slot_face(w.doc, paren.font_slot);
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const myrect& b = p->box;
    const int32_t t = n->value;
    // The rule spans the full box width and grows inwards from the top or bottom edge by the
    // node's value.
    w.filled_bar(b.left, rule_below ? b.bottom - t : b.top, b.right, rule_below ? b.bottom : b.top + t, n);
    const float size = whole_points(w.doc, n);
    // At 3200 percent the width comes out in device units. The rectangle below takes it over
    // unchanged, so only the height of the sign follows the box.
    const int32_t ink = measure(face, 0, size, paren.code, 3200.0f).ink.width();
    // The sign overlaps the rule by 4 units to close the joint. For a rule of 20 at a box top of
    // 100 the bar spans 100 to 120 and the sign starts at 116; with the rule below, the sign ends
    // 4 units past the rule's upper edge.
    const myrect r = rule_below ? myrect(b.left - 6, b.top, b.left - 6 + ink - 1, b.bottom + 4 - t)
                                : myrect(b.left - 7, b.top + t - 4, b.left - 7 + ink - 1, b.bottom);
    w.write_char_fitted(r, face, 0, size, paren.code, n->color);
  }
}

}  // namespace

void svg_writer::write_division(epsf_t* first) { division(*this, first, false); }
void svg_writer::write_rdivision(epsf_t* first) { division(*this, first, true); }

// --- harpoon pairs ---

void svg_writer::write_harpoon_pair(epsf_t* first, int32_t shortened) {
  // shortened selects the harpoon to inset: 1 the upper, 2 the lower, 0 neither. The upper inset
  // follows the length of the right arrowhead and the lower that of the left, but both use the
  // scale taken from the left outline.
  const ceqn_glyph& lo = doc.left_arrowhead;
  const ceqn_glyph& ro = doc.right_arrowhead;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    // The layout's scale at the glyph's size level; none from an outline of
    // design size 0, and then nothing to draw.
    const double d = arrow_scale(doc, p->node, lo.scale);
    if (d <= 0) return;
    // The fresh item gets p's node and box but not its next link, so the call below concerns this
    // glyph alone and the box in the list stays as it was.
    epsf_t upper;
    upper.node = p->node;
    upper.box = p->box;
    if (shortened == 1) {
      // With w2 at 100 and a box from 0 to 1000, the upper harpoon spans 120 to 920. The lower one
      // swaps the margins and would span 80 to 880.
      const double w2 = static_cast<double>(ro.length) * 1.25 * d;
      upper.box.left = static_cast<int32_t>(p->box.left + w2 * 1.2);
      upper.box.right = static_cast<int32_t>(p->box.right - w2 * 0.8);
    }
    write_right_harpoon_up(&upper);
    epsf_t lower;
    lower.node = p->node;
    lower.box = p->box;
    // Only the top edge moves, so the lower harpoon gets the bottom half of the box while the
    // upper one keeps the full height.
    lower.box.top += p->box.height() / 2;
    if (shortened == 2) {
      const double w1 = static_cast<double>(lo.length) * 1.25 * d;
      lower.box.left = static_cast<int32_t>(p->box.left + w1 * 0.8);
      lower.box.right = static_cast<int32_t>(p->box.right - w1 * 1.2);
    }
    write_left_harpoon_down(&lower);
  }
}

void svg_writer::write_sright_lleft_harpoons(epsf_t* first) { write_harpoon_pair(first, 1); }
void svg_writer::write_lright_sleft_harpoons(epsf_t* first) { write_harpoon_pair(first, 2); }
void svg_writer::write_lright_lleft_harpoons(epsf_t* first) { write_harpoon_pair(first, 0); }

// --- dotted row ---

void svg_writer::write_dotted_row(epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const std::string face = slot_face(doc, 3);
    const float size = whole_points(doc, n);
    const mychar dot = measure(face, 0, size, 46, 3200.0f);
    // A dot without ink still steps one unit.
    const int32_t g = std::max(1, dot.ink.width());
    const myrect& b = p->box;
    // Dots and gaps are both g wide. An odd number of cells begins and ends with a dot; an even
    // number has a spare cell, which joins the remainder and is split over both sides. With g 10,
    // a width of 117 gives a margin of 3 and a width of 107 gives 8. The floor on g also keeps
    // these divisions defined.
    const int32_t count = b.width() / g, rest = b.width() % g;
    int32_t x = b.left + ((count % 2 == 1) ? rest : g + rest) / 2 - dot.bearing;
    for (int32_t k = 0; k < k_max_pieces && x <= b.right - g; ++k, x += 2 * g) {
      // Half the dot's ink height lifts the baseline off the bottom edge of the box.
      write_text_char_at(x, b.bottom - dot.ink.height() / 2, 46, face, size, n->color);
    }
  }
}
