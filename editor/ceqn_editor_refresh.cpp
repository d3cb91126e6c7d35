// The refresh every editing command ends with: mark what changed, lay out
// only that, and refresh the current attributes and the caret.
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/layout_check.h"

// Runs in a fixed order: set the node marks, raise the dirty flags, then lay out the tree and
// update what depends on it. The `node` argument matters only for refresh_mark::from_node.
void ceqn_editor::refresh_after_change(refresh_mark mark, ceq* node, bool attributes, bool remember_x) {
  constexpr uint32_t k_fresh = ceq_flag_new | ceq_flag_needs_layout;
  constexpr uint32_t k_done = ceq_flag_laid_out | ceq_flag_drawn;
  switch (mark) {
    case refresh_mark::from_caret:
      // Falls back from the current item to the box's first child, then to the box itself when it
      // is empty.
      invalidate_upwards(cur_item ? cur_item : (cur_box && cur_box->child ? cur_box->child : cur_box));
      break;
    case refresh_mark::from_node:
      invalidate_upwards(node);
      break;
    case refresh_mark::whole_tree:
      mark_subtree(root, k_fresh, true);
      mark_subtree(root, k_done, false);
      break;
    case refresh_mark::whole_layout:
      mark_subtree(root, ceq_flag_needs_layout, true);
      mark_subtree(root, k_done, false);
      break;
    case refresh_mark::nothing:
      break;
  }
  if (attributes) attributes_dirty = 1;
  modified = 1;
  autosave_pending = 1;
  // While layout is deferred, the marks and flags set above stay in place for a later pass.
  if (layout_deferred) return;
  relayout_root();
  update_current_attributes();
  update_caret_rects();
  if (remember_x) remember_caret_x();
}

void ceqn_editor::relayout_root() {
  if (!root) return;
  relayout(root);
  if (layout_check().enabled) check_against_full_layout(*this, root);
}
