/*
 * Builds, measures, reads, writes and draws a strut that gives a line the full height of its
 * parent's font without taking any width. The height is worked out afresh from the parent at each
 * layout, so the node stores only its level. Its mark is drawn only while the editor shows screen
 * marks.
 */
#include "elements/celem_mathstrut.h"

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"
#include "editor/ceqn_editor.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"

const celem_mathstrut celem_mathstrut::instance;

ceq* celem_mathstrut::make_node() { return ceq::create(ceq_kind_mathstrut, 0, 0); }

void celem_mathstrut::layout(ceqn& doc, ceq* n) const {
  if (!n) return;
  const element_measures m = element_measures::of_parent(doc, n);
  const int32_t h = m.ascent + m.descent;
  // The cast drops the fraction: a point of 1.33 units gives 1, so the extent runs from -1 to 1
  // around the empty box.
  const auto p1 = static_cast<int32_t>(m.one_point);
  n->box.set(0, 0, 0, h);
  n->extent.set(-p1, 0, p1, h);  // reaches one point to both sides
  // With ascent 12 and descent 4 the box is 16 high and the baseline is at 12, leaving 4 units
  // below it.
  n->baseline = m.ascent;
}

// After "\MS" (the element reader takes a "|" itself).
ceq* celem_mathstrut::read_element(ceqn_import_mgr& /*reader*/, int32_t level) const {
  ceq* n = make_node();
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->level = level;
  return n;
}

ceq* celem_mathstrut::write_native(ceqn& /*doc*/, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  native_put(out, "\\MS");
  return n->next;
}

void celem_mathstrut::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* n) const {
  if (!n || !doc.screen_marks) return;
  const auto [l, t, r, b] = mark_rect_of(n);
  vq::platform::selected_pen pen(d, vq::platform::solid_pen(k_mark_grey));
  stroke(d, {{l, t}, {r, t}});
  stroke(d, {{(l + r) / 2, t}, {(l + r) / 2, b}});
  stroke(d, {{l, b}, {r, b}});
}
