/*
 * Builds, measures, reads, writes and draws an operator symbol repeated side by side. The symbol
 * and its count live in the node's cinfo_largeop, and layout and drawing look up the document's
 * variant of the symbol each time, so a changed variant needs a new layout before drawing. Layout
 * must precede drawing, which places the glyphs by the box and the measures in the node's font.
 * The integral element shares draw_signs.
 */
#include "elements/celem_largeop.h"

#include <new>

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_largeop.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"
#include "elements/largeop_native.h"

const celem_largeop celem_largeop::instance;

namespace {
const cinfo_largeop* largeop_info(const ceq* n) { return node_info_as<const cinfo_largeop>(n); }
}  // namespace

ceq* celem_largeop::make_node(int32_t symbol_id, int32_t count) {
  ceq* n = ceq::create(ceq_kind_largeop, symbol_id, 0);
  if (!n) return nullptr;
  auto* info = new (std::nothrow) cinfo_largeop;
  if (!info) {
    delete n;
    return nullptr;
  }
  // The symbol id is held twice, as the node's subtype and in the info; write_native falls back on
  // the subtype when there is no info. The count is stored unclamped, so its users clamp it.
  info->symbol = symbol_id;
  info->limits = count;
  n->info = info;
  return n;
}

void celem_largeop::layout(ceqn& doc, ceq* n) const {
  const cinfo_largeop* info = largeop_info(n);
  // The measures come from the parent, so a node without one keeps the box it had.
  if (!info || !n->parent) return;
  const element_measures m = element_measures::of_parent(doc, n);
  // The sum's glyph is this document's variant.
  measure_node_glyph(doc, n, doc.get_variant_symbol(info->symbol).code);
  const myrect& ink = n->font.ink;
  // k counts the signs after the first: 3 signs with ink 20 wide and an advance of 18 give a box
  // of 20 + 36 - 1 = 55.
  const int32_t k = largeop_native::clamp_limits(info->limits) - 1;
  // One unit narrower than the ink and the extra signs.
  n->box.set(0, 0, ink.width() + k * n->font.advance - 1, ink.height());
  n->extent = n->box;
  // Half the ink height plus the axis puts the middle of the glyph on the parent's axis.
  n->baseline = ink.height() / 2 + m.axis();
}

ceq* celem_largeop::read_element(ceqn_import_mgr& reader, int32_t level) const {
  const largeop_native::header h = largeop_native::read(reader, 2);
  ceq* n = make_node(largeop_native::checked_symbol(h.numbers[0]), largeop_native::clamp_limits(h.numbers[1]));
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->level = level;
  n->nudge.set(h.block.nudge_x, h.block.nudge_y);
  if (h.block.present & ceq_flag_color) {
    n->color = h.block.color;
    n->flags |= ceq_flag_color;
  }
  largeop_native::apply_format(n, h.block);
  return n;
}

ceq* celem_largeop::write_native(ceqn& doc, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  const cinfo_largeop* info = largeop_info(n);
  const int32_t symbol = info ? info->symbol : n->subtype;
  const int32_t limits = info ? info->limits : 1;
  // Symbol and count pass the same checks as in read_element, so the text holds the values the
  // reader would settle on.
  largeop_native::write(doc, out, n, "\\L",
                        {largeop_native::checked_symbol(symbol), largeop_native::clamp_limits(limits)});
  return n->next;
}

void celem_largeop::draw_signs(vq::platform::dc& d, ceqn_editor& doc, const ceq* n, uint16_t code,
                               int32_t count, int32_t inset) {
  element_text_color color(d, doc, n->color);
  myfont f;
  doc.get_node_font(n, f);
  const int32_t y = n->box.bottom + n->font.ink.top;
  for (int32_t i = 0; i < count; ++i) {
    // Taking off the bearing makes the ink, not the glyph's origin, start at the inset. With the
    // box at 100, inset 3, bearing 2 and advance 12 the origins are 101 and 113, and the first ink
    // starts at 103.
    ceqn_draw::draw_char(d, f, n->box.left + inset - n->font.bearing + i * n->font.advance, y, code);
  }
}

void celem_largeop::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* n) const {
  const cinfo_largeop* info = largeop_info(n);
  if (!info) return;
  draw_signs(d, doc, n, doc.get_variant_symbol(info->symbol).code, largeop_native::clamp_limits(info->limits));
}
