// Extending the block selection from the extension anchor: with Shift and a
// caret move, or by dragging the mouse.
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

bool is_line(const ceq* box) {
  return box && box->parent && box->parent->kind == ceq_kind_multibox;
}

// True when `node` is `item` or one of its earlier siblings.
bool at_or_before(const ceq* node, const ceq* item) {
  for (const ceq* n = item; n; n = n->prev) {
    if (n == node) return true;
  }
  return false;
}

}  // namespace

bool ceqn_editor::lift_anchor_to_end_box(ceq*& lifted) {
  lifted = nullptr;
  ceq* a0 = anchor_box;
  ceq* b = sel_end_box;
  if (!a0 || !b) return false;
  if (is_line(a0) && is_line(b) && a0->parent == b->parent) {
    sel_start_box = a0;
    sel_start_item = anchor_item;
    return true;
  }
  // An empty anchor box climbs from itself.
  ceq* node = anchor_item ? anchor_item : (a0->child ? a0->child : a0);
  const ceq* lines = is_line(b) ? b->parent : nullptr;
  while (node && node->parent != b && !(lines && node->parent && node->parent->parent == lines)) {
    node = node->parent;
  }
  // The caret left the anchor's tree: nothing to lift to.
  if (!node || !node->parent) return false;
  sel_start_box = node->parent;
  if (sel_start_box == a0) {
    sel_start_item = anchor_item;
  } else {
    sel_start_item = node;
    lifted = node;
  }
  return true;
}

void ceqn_editor::extend_selection_to_caret() {
  sel_end_box = cur_box;
  sel_end_item = cur_item;
  ceq* lifted = nullptr;
  bool collapses = !cur_box || !anchor_box || (cur_box == anchor_box && !anchor_box->child) ||
                   !lift_anchor_to_end_box(lifted);
  // Leaving a template to the right ends the selection at the template: it
  // must start before it, or the selection would be empty and vanish.
  if (!collapses && lifted && sel_start_box == sel_end_box && at_or_before(lifted, sel_end_item)) {
    sel_start_item = lifted->prev;
  }
  collapses = collapses || (sel_start_box == sel_end_box && sel_start_item == sel_end_item);
  if (!collapses) {
    block_sel = 1;
    return;
  }
  anchor_box = anchor_item = nullptr;
  extending = 0;
  block_sel = 0;
}

void ceqn_editor::drag_to(const mypoint& point) {
  ceq* f_box = nullptr;
  ceq* f_item = nullptr;
  if (anchor_box && hit_test_outward(anchor_box, point, f_box, f_item)) {
    if (f_box != anchor_box || (anchor_box->child && f_item != anchor_item)) {
      sel_end_box = f_box;
      sel_end_item = f_item;
      ceq* lifted = nullptr;
      bool selected = lift_anchor_to_end_box(lifted);
      if (selected && lifted && sel_start_item) {
        // Past the centre of the lifted node, the press was inside it: take it whole.
        const ceq* anchor_node = anchor_item ? anchor_item : anchor_box->child;
        if (anchor_node) {
          myrect a;
          myrect l;
          myrect e;
          get_absolute_rects(anchor_node, a, e);
          get_absolute_rects(lifted, l, e);
          if (a.right < l.left + l.width() / 2) sel_start_item = sel_start_item->prev;
        }
      }
      selected = selected && !(sel_start_box == sel_end_box && sel_start_item == sel_end_item);
      if (selected) {
        block_sel = 1;
        set_caret(f_box, f_item);
      } else {
        block_sel = 0;
        set_caret(anchor_box, anchor_item);
      }
    } else {
      block_sel = 0;
      set_caret(anchor_box, anchor_item);
    }
  }
  attributes_dirty = 1;
  refresh_caret();
  actions().merge = 0;
}
