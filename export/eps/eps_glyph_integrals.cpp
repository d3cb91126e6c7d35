// Integral signs: stretchy integral glyphs (one to several signs, with an
// ellipse or a circular arrow over them) and integral elements at text size.
#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_stretch.h"
#include "elements/celem_integral.h"
#include "elements/largeop_native.h"
#include "export/eps/eps_body.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/eps_text.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

// Upper limit on the signs drawn for one item, so a huge node value cannot flood the output.
constexpr int32_t k_max_signs = 64;

int32_t symbol(const char* name) { return ceqn_table::find_symbol(name); }

// Copies the face name into a std::string, with "" in place of a null data pointer, which
// std::string must not be given.
std::string slot_face(const ceqn& doc, int32_t slot) {
  const mystring& f = doc.get_font_name(slot);
  return std::string(f.data() ? f.data() : "", f.length());
}

// The node's font size with its fraction cut off, so 10.5 becomes 10.
float whole_points(const ceqn& doc, const ceq* n) {
  return static_cast<float>(static_cast<int32_t>(doc.get_node_font_size(n)));
}

// The signs of a stretchy integral: n of them (at least one), a apart.
void write_signs(eps_context& run, std::string& out, epsf_t* p) {
  const ceq* n = p->node;
  // The cast to unsigned comes before the limit, so a negative value such as -1 turns into a very
  // large number and ends as 64. A value of 0 stays 0, and the loops below still draw one sign
  // because of their i == 0 test.
  const auto count = static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(n->value), k_max_signs));
  const int32_t a = n->font.advance;
  const myrect box = p->box;
  const auto* st = node_info_as<cinfo_stretch>(n);
  // Without stretch data, or when the data does not ask for a whole glyph, each sign is assembled
  // from top, extension and bottom pieces.
  if (!(st && st->whole_glyph)) {
    for (int32_t i = 0; i == 0 || i < count; ++i) {
      // eps_vertical_pieces takes the item and not a rectangle, so the item's box is narrowed to
      // one sign at a time. With left 100 and an advance of 20, the third sign (i = 2) gets 140 to
      // 159.
      p->box = myrect(box.left + i * a, box.top, box.left + i * a + a - 1, box.bottom);
      eps_vertical_pieces(run, out, p, symbol("\\integraltp"), symbol("\\integralex"), symbol("\\integralbt"));
    }
    // The loop leaves the box on the last sign; put the full box back, because the item stays in
    // the caller's list.
    p->box = box;
    return;
  }
  const ceqn_symbol& xint = run.doc.get_variant_symbol(k_xint_symbol);
  const std::string face = slot_face(run.doc, xint.font_slot);
  // The variant number is added to the base symbol's code, so the variants must sit at consecutive
  // codes in that face.
  const uint32_t code = xint.code + static_cast<uint32_t>(st->variant);
  const int32_t wi = n->font.ink.width();
  for (int32_t i = 0; i == 0 || i < count; ++i) {
    // Each sign is as wide as its ink, while the step from sign to sign is still the advance.
    eps_stretched_char(run, out, myrect(box.left + i * a, box.top, box.left + i * a + wi - 1, box.bottom), face, 0,
                       whole_points(run.doc, n), code);
  }
}

// The ellipse box over `count` signs: (count - 1) advances + the integral
// advance wide, the integral advance high, centred on the item's box.
myrect ring_box(const epsf_t* p, int32_t count, int32_t advance, int32_t integral_advance) {
  // For 3 signs with an advance of 10 and an integral advance of 24, the box is 2 * 10 + 24 = 44
  // wide and 24 high.
  myrect e(0, 0, (count - 1) * advance + integral_advance, integral_advance);
  // The rectangle starts at 0,0, so its right and bottom edges serve as its width and height here.
  e.offset((p->box.left + p->box.right) / 2 - e.right / 2, (p->box.top + p->box.bottom) / 2 - e.bottom / 2);
  return e;
}

// A circular arrow stretched over the signs, 7 % of its width left (s = -1)
// or right (s = +1) of the centre.
void write_ring_arrow(eps_context& run, std::string& out, const epsf_t* p, int32_t count, int32_t symbol_id,
                      int32_t s) {
  const ceq* n = p->node;
  const auto a = static_cast<int16_t>(run.doc.get_integral_advance(n));
  myrect e(0, 0, (count - 1) * n->font.advance + a, a);
  const int32_t w = e.width();
  // The shift makes the sum a double, which is then cut to a whole unit. A width of 200 with s =
  // -1 moves the arrow 14 units to the left.
  e.offset(static_cast<int32_t>((p->box.left + p->box.right) / 2 - e.right / 2 + s * 0.07 * w),
           (p->box.top + p->box.bottom) / 2 - e.bottom / 2);
  const ceqn_symbol& arrow = run.doc.get_variant_symbol(symbol_id);
  eps_stretched_char(run, out, e, slot_face(run.doc, arrow.font_slot), 0, whole_points(run.doc, n), arrow.code);
}

}  // namespace

void eps_write_integral(eps_context& run, std::string& out, epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) write_signs(run, out, p);
}

void eps_write_ointegral(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node) return;
  // The stroke width is chosen once, from the first node, and used for every ellipse in the list.
  const int32_t lw = get_fraction_space_type(first->node) == 8 ? 8 : 7;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const auto count = static_cast<int32_t>(static_cast<uint32_t>(n->value));
    const auto a = static_cast<int16_t>(run.doc.get_integral_advance(n));
    const myrect e = ring_box(p, count, n->font.advance, a);
    // BUZ0ellipse gets half the width, half the height, the centre and then the stroke width. The
    // signs follow the ellipse, so they paint over it.
    append_points(out, {e.width() / 2.0, e.height() / 2.0, (e.left + e.right) / 2.0, (e.top + e.bottom) / 2.0,
                        static_cast<double>(lw)});
    out += "BUZ0ellipse\r";
    run.mark(eps_proc::ellipse);
    write_signs(run, out, p);
  }
}

void eps_write_oint_arrow(eps_context& run, std::string& out, epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    // Subtype 43 takes the right-hand arrow and shifts it left of centre; any other subtype takes
    // the left-hand arrow and shifts it right.
    const bool right = p->node->subtype == 43;
    const auto count = static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(p->node->value), k_max_signs));
    write_ring_arrow(run, out, p, count, symbol(right ? "\\circlearrowrightcenter" : "\\circlearrowleftcenter"),
                     right ? -1 : 1);
    write_signs(run, out, p);
  }
}

void write_eps_integral_element(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_integral) return;
  // The first node's subtype decides for the whole list: with 1, every item goes to
  // eps_contour_integral.
  if (first->node->subtype == 1) return eps_contour_integral(run, out, first);
  bool restore_font = false;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    // A ring arrow is written in its own face, so the text font must be selected again before the
    // next item's signs. Waiting until here means that nothing is selected after the last item.
    if (restore_font) select_eps_font(run, out, n);
    restore_font = false;
    const celem_integral::signs signs = celem_integral::signs_of(run.doc, n);
    const int32_t count = signs.count;
    for (int32_t i = 0; i < count; ++i) {
      // The bearing is subtracted from the pen position of each sign. With left 320, an advance of
      // 160 and a bearing of 10, the second sign starts at 320 + 160 - 10 = 470.
      eps_show_char(run, out, static_cast<double>(p->box.left) + static_cast<double>(i) * n->font.advance - n->font.bearing,
                    static_cast<double>(p->box.bottom) + n->font.ink.top, signs.code);
    }
    if (n->subtype == 2 || n->subtype == 3) {
      const bool clockwise = n->subtype == 2;
      write_ring_arrow(run, out, p, count, symbol(clockwise ? "\\circlearrowrightcenter" : "\\circlearrowleftcenter"),
                       clockwise ? -1 : 1);
      restore_font = true;
    }
  }
}
