#include "editor/caction_viewrate.h"

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

constexpr int32_t k_max_zoom = 10000;  // percent

}  // namespace

bool caction_viewrate::do_action(int32_t percent) {
  if (!editor) return false;
  if (percent <= 0 || percent > k_max_zoom) return false;
  editor->zoom = percent;
  if (editor->root) {
    // Every length depends on the zoom: measure the whole tree again.
    editor->mark_subtree(editor->root, ceq_flag_new | ceq_flag_needs_layout, true);
    editor->mark_subtree(editor->root, ceq_flag_laid_out | ceq_flag_drawn, false);
    editor->relayout_full(editor->root);
  }
  editor->update_caret_rects();
  editor->remember_caret_x();
  return true;
}
