/*
 * Builds, measures, reads, writes and draws a zero-width marker node that holds no data beyond its
 * level. Reading and writing deal with a bare keyword, so neither uses the reader or the document.
 * The mark is painted only while the editor has screen marks switched on.
 */
#include "elements/celem_hfill.h"

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"
#include "editor/ceqn_editor.h"
#include "elements/element_measures.h"
#include "elements/element_paint.h"

const celem_hfill celem_hfill::instance;

ceq* celem_hfill::make_node() { return ceq::create(ceq_kind_hfill, 0, 0); }

void celem_hfill::layout(ceqn& doc, ceq* n) const {
  if (!n) return;
  // Integer division: a zoom of 120 gives 2 units, and a zoom from 0 to 49 gives a height of 0.
  const int32_t h = doc.zoom / 50;
  n->box.set(0, 0, 0, h);
  n->extent = n->box;
  // The baseline equals the box height, so the whole marker stands above it.
  n->baseline = h;
}

// Nothing follows the keyword: the next byte belongs to the next element.
ceq* celem_hfill::read_element(ceqn_import_mgr& /*reader*/, int32_t level) const {
  ceq* n = make_node();
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->level = level;
  return n;
}

ceq* celem_hfill::write_native(ceqn& /*doc*/, mystring& out, ceq* n) const {
  if (!n) return nullptr;
  native_put(out, "\\HF");
  return n->next;
}

// Drawn with the pen already selected.
void celem_hfill::draw(vq::platform::dc& d, ceqn_draw& /*renderer*/, ceqn_editor& doc, ceq* n) const {
  if (!n || !doc.screen_marks) return;
  const auto [l, t, r, b] = mark_rect_of(n);
  stroke(d, {{l, t}, {r, t}});
  stroke(d, {{(l + r) / 2, t}, {(l + r) / 2, b}});
  stroke(d, {{l, b}, {r, b}});
}
