#include "elements/celem_widesymbol.h"

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_largeop.h"
#include "elements/element_measures.h"
#include "elements/largeop_native.h"

const celem_widesymbol celem_widesymbol::instance;

ceq* celem_widesymbol::make_node(int32_t symbol_id) { return ceq::create(ceq_kind_widesymbol, symbol_id, 0); }

void celem_widesymbol::layout(ceqn& doc, ceq* n) const {
  if (!n) return;
  measure_node_glyph(doc, n, doc.get_variant_symbol(n->subtype).code);
  const myrect& ink = n->font.ink;
  n->box.set(0, 0, ink.width(), ink.height());
  n->extent = n->box;
  n->baseline = n->extent.bottom;
}

ceq* celem_widesymbol::read_element(ceqn_import_mgr& reader, int32_t level) const {
  const largeop_native::header h = largeop_native::read(reader, 1);
  ceq* n = make_node(largeop_native::checked_symbol(h.numbers[0]));
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->level = level;
  n->nudge.set(h.block.nudge_x, h.block.nudge_y);
  if (h.block.present & ceq_flag_color) n->color = h.block.color;
  // Level, size and bold given by the format commands are written in the
  // block; without them the sign would change on reopening.
  largeop_native::apply_format(n, h.block);
  return n;
}

// With its attribute block, so that its colour and nudge survive.
ceq* celem_widesymbol::write_native(ceqn& doc, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  largeop_native::write(doc, out, n, "\\VS", {largeop_native::checked_symbol(n->subtype)});
  return n->next;
}

void celem_widesymbol::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* n) const {
  if (!n) return;
  celem_largeop::draw_signs(d, doc, n, doc.get_variant_symbol(n->subtype).code, 1);
}
