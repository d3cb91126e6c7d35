/*
 * Creates, measures, writes and paints a row child that takes up no width. Layout stores a box for
 * the row to place and an extent relative to it; drawing adds the two, so layout must come first.
 */
#include "elements/celem_align.h"

#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/native_write.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/dc.h"
#include "platform/dc/dc_selection.h"

const celem_align celem_align::instance;

ceq* celem_align::make_node(int32_t level) {
  ceq* node = ceq::create(ceq_kind_align, 0, 0);
  if (!node) throw_vq_error(vq_err_out_of_memory);
  node->level = level;
  return node;
}

void celem_align::layout(ceqn& doc, ceq* node) const {
  if (!node) return;
  int32_t z = doc.zoom;
  node->box.set(0, 0, 0, z / 50);
  node->extent.set(-(z / 100), 0, z / 100, z / 50);
  // Baseline equals height, so the row sets the mark's foot on its own baseline.
  node->baseline = z / 50;
  node->set_flags(ceq_flag_needs_layout, false);
  node->set_flags(ceq_flag_laid_out, true);
}

// The reader has taken the "&" already.
ceq* celem_align::read_element(ceqn_import_mgr&, int32_t level) const { return make_node(level); }

ceq* celem_align::write_native(ceqn&, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  // The level is not written; a mark read back takes the reader's current level.
  native_put(out, '&');
  return node->next;
}

void celem_align::draw(vq::platform::dc& dc, ceqn_draw&, ceqn_editor& doc, ceq* node) const {
  if (!node || !doc.screen_marks) return;
  const int32_t z = doc.zoom;
  const int32_t l = node->box.left + node->extent.left;
  const int32_t r = node->box.left + node->extent.right;
  const int32_t bottom = node->box.top + node->extent.bottom;
  vq::platform::selected_pen pen(dc, vq::platform::solid_pen(vq::platform::rgb(150, 150, 150)));
  // At zoom 200 with the box at (0, 0), the corners are (-2, 4), (2, 4) and (0, 0); the repeated
  // first point closes the outline.
  const vq::platform::ipoint triangle[] = {{l, bottom}, {r, bottom}, {(l + r) / 2, bottom - z / 50}, {l, bottom}};
  dc.polyline(triangle);
}
