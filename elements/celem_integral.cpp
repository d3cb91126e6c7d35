/*
 * Builds, measures, reads, writes and draws integral signs. Layout and drawing both ask signs_of
 * for the glyph and its count, so the measured box and the painted signs agree. Layout has to come
 * first, because drawing uses the box and the glyph measures in the node's font. The sign count is
 * kept in the node's cinfo_largeop, while the subtype picks the ring. Drawing paints the signs
 * through celem_largeop and then adds a ring, unless one glyph already shows everything.
 */
#include "elements/celem_integral.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_largeop.h"
#include "core/services/layout_numbers.h"
#include "core/services/metafile_state.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_largeop.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"
#include "elements/largeop_native.h"

const celem_integral celem_integral::instance;

namespace {

constexpr int32_t k_ring_clockwise = 666;         // "\circlearrowrightcenter"
constexpr int32_t k_ring_counterclockwise = 665;  // "\circlearrowleftcenter"

const cinfo_largeop* integral_info(const ceq* n) {
  return node_info_as<const cinfo_largeop>(n);
}

// The count is clamped here on each use because make_node stores it as given. A node without info
// counts as one sign.
int32_t sign_count(const ceq* n) {
  const cinfo_largeop* info = integral_info(n);
  return largeop_native::clamp_limits(info ? info->limits : 1);
}

// The ring's rectangle: (signs - 1) advances + the integral advance wide, the
// integral advance high, centred on the node's box.
myrect ring_rect(const ceq* n, int32_t signs, int32_t h) {
  // With 3 signs, an advance of 10 and h = 24 the ring is 2 * 10 + 24 = 44 wide; on a box from 0
  // to 50 its left edge is 25 - 22 = 3.
  const int32_t w = (signs - 1) * n->font.advance + h;
  const int32_t left = (n->box.left + n->box.right) / 2 - w / 2;
  const int32_t top = (n->box.top + n->box.bottom) / 2 - h / 2;
  return myrect(left, top, left + w, top + h);
}

}  // namespace

ceq* celem_integral::make_node(int32_t integral_kind, int32_t count) {
  ceq* n = ceq::create(ceq_kind_integral, integral_kind, 0);
  if (!n) return nullptr;
  auto* info = new (std::nothrow) cinfo_largeop;
  if (!info) {
    // The info is not attached yet, so the bare node has to be freed here before null is returned.
    delete n;
    return nullptr;
  }
  info->limits = count;
  n->info = info;
  return n;
}

celem_integral::signs celem_integral::signs_of(const ceqn& doc, const ceq* n) {
  const int32_t count = sign_count(n);
  // Only subtypes 0 and 1 are looked up as a combined glyph. The lookup takes the variant less
  // one, so variant 1 asks for index 0. A null result falls through to the repeated single sign.
  if (n && (n->subtype == 0 || n->subtype == 1)) {
    const ceqn_symbol* one = ceqn_table::get_multiple_integral(doc.integral_variant - 1, n->subtype == 1, count);
    // The count drops to 1 because this glyph stands for all the signs, so layout adds no further
    // advances for it.
    if (one) return {one->code, 1, true};
  }
  return {doc.get_variant_symbol(k_int_symbol).code, count, false};
}

void celem_integral::layout(ceqn& doc, ceq* n) const {
  if (!integral_info(n)) return;
  const element_measures m = element_measures::of_parent(doc, n);
  const signs s = signs_of(doc, n);
  measure_node_glyph(doc, n, s.code);
  const myrect& ink = n->font.ink;
  // At least as wide as the document's integral advance (16-bit, as stored).
  const auto w0 = static_cast<int16_t>(doc.get_integral_advance(n));
  // With ink 14 wide, w0 = 20, two signs and an advance of 12, the box becomes 20 + 12 = 32 wide.
  const int32_t w = ink.width() > w0 ? ink.width() : w0;
  n->box.set(0, 0, w + (s.count - 1) * n->font.advance, ink.height());
  n->extent = n->box;
  // This centres the ink on the axis: with ink 40 high and an axis of 5 the baseline is at 25, so
  // the middle of the sign at 20 lies 5 above it.
  n->baseline = ink.height() / 2 + m.axis();
}

ceq* celem_integral::read_element(ceqn_import_mgr& reader, int32_t level) const {
  // The two header numbers are the subtype and the sign count, in the order write_native puts
  // them.
  const largeop_native::header h = largeop_native::read(reader, 2);
  ceq* n = make_node(h.numbers[0], largeop_native::clamp_limits(h.numbers[1]));
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->level = level;
  n->nudge.set(h.block.nudge_x, h.block.nudge_y);
  if (h.block.present & ceq_flag_color) n->color = h.block.color;
  largeop_native::apply_format(n, h.block);
  return n;
}

ceq* celem_integral::write_native(ceqn& doc, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  largeop_native::write(doc, out, n, "\\I", {n->subtype, sign_count(n)});
  return n->next;
}

void celem_integral::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* n) const {
  if (!integral_info(n)) return;
  const signs s = signs_of(doc, n);
  // The ring is centred on the box, which is at least as wide as the ring:
  // the signs stand in its middle, so that the ring is centred on them.
  const int32_t signs_width = n->font.ink.width() + (s.count - 1) * n->font.advance;
  const bool ringed = !s.one_glyph && n->subtype >= 1 && n->subtype <= 3;
  // Half of the spare width goes to the left of the signs: a box of 32 around signs 26 wide gives
  // an inset of 3. The max keeps the inset from going negative when the signs are wider than the
  // box.
  celem_largeop::draw_signs(d, doc, n, s.code, s.count, ringed ? std::max(n->box.width() - signs_width, 0) / 2 : 0);
  if (s.one_glyph) return;
  const auto h = static_cast<int16_t>(doc.get_integral_advance(n));
  const vq_colorref color = element_color(doc, n->color, d.text_color());
  if (n->subtype == 1) {
    // Contour: an outlined ellipse; in a metafile as thick as the fraction bar.
    int32_t width = 0;
    if (is_drawing_metafile(d)) {
      const element_measures own = element_measures::at_level(doc, n->get_size_level());
      width = static_cast<int32_t>(doc.unit_to_device(doc.get_spacing(fraction_bar_thickness), own.size_pt));
      // A bar thinner than one unit is cut to 0 by the cast and is raised to 1 here.
      if (width < 1) width = 1;
    }
    const myrect r = ring_rect(n, s.count, h);
    // The signs are already painted, and a filled ellipse would cover them.
    vq::platform::selected_brush brush(d, vq::platform::hollow_brush());
    vq::platform::selected_pen pen(d, vq::platform::solid_pen(color, width));
    d.ellipse({r.left, r.top, r.right, r.bottom});
  } else if (n->subtype == 2 || n->subtype == 3) {
    const ceqn_symbol& ring = ceqn_table::get_symbol(n->subtype == 2 ? k_ring_clockwise : k_ring_counterclockwise);
    myfont f;
    f.face = doc.get_font_name(ring.font_slot);
    // Only the bold bit is taken over from the node's face; its other face flags do not reach the
    // ring glyph.
    f.face_flags = doc.get_node_face_flags(n) & myfont::face_bold;
    f.set_size(doc.get_node_font_size_device(n), false);
    myrect r = ring_rect(n, s.count, h);
    // The arrowed ring is moved sideways by 7 percent of its width: at 44 wide that is 3.08, so 3
    // units, to the left for subtype 2 and to the right for subtype 3.
    const int32_t shift = round_to_int(0.07 * r.width());
    r.offset(n->subtype == 2 ? -shift : shift, 0);
    element_text_color text(d, doc, n->color);
    ceqn_draw::draw_char_in_rect(d, f, r, ring.code);
  }
}
