/*
 * Builds, measures, reads, writes and draws a zero-width strut that reaches from the parent's
 * baseline up to its ascent. Reading consumes nothing after the keyword, and the height comes from
 * the parent at layout time. The mark is left to draw_edge_strut_mark and appears only with screen
 * marks on.
 */
#include "elements/celem_mathstrut_ascent.h"

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"
#include "editor/ceqn_editor.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"

const celem_mathstrut_ascent celem_mathstrut_ascent::instance;

ceq* celem_mathstrut_ascent::make_node() { return ceq::create(ceq_kind_mathstrut_ascent, 0, 0); }

void celem_mathstrut_ascent::layout(ceqn& doc, ceq* n) const {
  if (!n) return;
  const element_measures m = element_measures::of_parent(doc, n);
  n->box.set(0, 0, 0, m.ascent);
  n->extent = n->box;
  // Box height and baseline are the same, so the strut adds nothing below the line: ascent 12
  // gives a box from 0 to 12 with the baseline at 12.
  n->baseline = m.ascent;
}

ceq* celem_mathstrut_ascent::read_element(ceqn_import_mgr& /*reader*/, int32_t level) const {
  ceq* n = make_node();
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->level = level;
  return n;
}

ceq* celem_mathstrut_ascent::write_native(ceqn& /*doc*/, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  native_put(out, "\\MSA");
  return n->next;
}

void celem_mathstrut_ascent::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                                  ceq* n) const {
  if (!n || !doc.screen_marks) return;
  draw_edge_strut_mark(d, doc, n);
}
