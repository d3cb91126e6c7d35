/*
 * Paints sibling lists depth first, carrying the parent box origin down as x and y instead of
 * reading it back from the device. The viewport origin is shared state that recursion moves, so it
 * is set again before an element draws. Backgrounds go down before the children, matrix rules and
 * multiboxes after them.
 */
#include "tools/render/paint_tree.h"

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_matrix.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_box.h"
#include "platform/dc/dc.h"

namespace {

// Kinds drawn by their own class when they have no children.
bool draws_alone(int32_t kind) {
  // The range test relies on the numeric order of the kinds: a kind placed between these two ends
  // is drawn as well.
  return kind == ceq_kind_box || kind == ceq_kind_char || kind == ceq_kind_accent ||
         (kind >= ceq_kind_largeop && kind <= ceq_kind_mathstrut_h) || kind == ceq_kind_variable;
}

// A matrix's separator rules (row rules 0..rows-2, column rules
// 0..columns-2), in the matrix's box coordinates.
void paint_matrix_rules(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc,
                        const ceq* matrix, int32_t x, int32_t y) {
  const auto* info = dynamic_cast<const cinfo_matrix*>(matrix->info);
  if (!info) return;
  dc.set_viewport_origin({x + matrix->box.left, y + matrix->box.top});
  // Three rows give rules 0 and 1; an entry without a glyph or element is skipped.
  for (int32_t i = 0; i + 1 < info->rows && i < cinfo_matrix::max_lines; ++i)
    if (ceq* g = info->row_line[i].glyph)
      if (const ceqn_element* e = get_node_element(g)) e->draw(dc, renderer, doc, g);
  for (int32_t i = 0; i + 1 < info->columns && i < cinfo_matrix::max_lines; ++i)
    if (ceq* g = info->column_line[i].glyph)
      if (const ceqn_element* e = get_node_element(g)) e->draw(dc, renderer, doc, g);
}

}  // namespace

void paint_tree(vq::platform::dc& dc, ceqn_editor& doc, ceq* node, int32_t x, int32_t y) {
  ceqn_draw renderer;
  for (; node; node = node->next) {
    dc.set_viewport_origin({x, y});
    if (node->kind == ceq_kind_box && node->child) {
      celem_box::fill_background(dc, nullptr, doc, node);
    }
    if (!node->child) {
      if (!draws_alone(node->kind)) continue;
      if (const ceqn_element* e = get_node_element(node)) e->draw(dc, renderer, doc, node);
      continue;
    }
    // With the parent origin at (100,50), a node box at left 8, top 4 puts its children's origin
    // at (108,54).
    paint_tree(dc, doc, node->child, x + node->box.left, y + node->box.top);
    if (node->kind == ceq_kind_template && node->subtype == ceq_subtype_matrix) {
      paint_matrix_rules(dc, renderer, doc, node, x, y);
    }
    if (node->kind == ceq_kind_multibox) {
      // The recursion above left the origin at some descendant's box.
      dc.set_viewport_origin({x, y});
      if (const ceqn_element* e = get_node_element(node)) e->draw(dc, renderer, doc, node);
    }
  }
}
