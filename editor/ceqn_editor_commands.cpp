// The two entry-point patterns (plain and undoable), undo and redo.
#include <algorithm>
#include <vector>

#include "core/base/equation_limits.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/layout/tree_helpers.h"
#include "editor/caction_selectall.h"
#include "editor/caction_viewrate.h"
#include "editor/ceqn_editor.h"
#include "editor/make_action.h"
#include "platform/notifier.h"
#include "platform/number_format.h"

namespace {

constexpr const char* k_too_deep_message =
    "This would nest the equation more than %d levels deep, deeper than Velmorant keeps: it was not inserted.";

}  // namespace

bool ceqn_editor::run_plain(std::unique_ptr<ceqn_action> action, bool navigation) {
  if (!action) return false;
  const bool ok = action->execute();
  if (ok && navigation) action_mgr->merge = 0;
  return ok;
}

bool ceqn_editor::run_undoable(std::unique_ptr<ceqn_action> action, bool merge_after) {
  if (!action) {
    // The command could not be made (no memory): editing goes on without history.
    action_mgr->clear_all();
    return false;
  }
  const bool ok = action->execute();
  return finish_undoable(std::move(action), ok, merge_after);
}

namespace {

// How deep the tree nests, with room for what is typed into its boxes.
int32_t depth_with_room(const ceq* root) { return nesting_depth(root, true); }

// How deep the subtrees a step placed reach in the whole tree, with room in
// boxes: each one's ancestors and its own levels. -1 when one of them does not
// hang from the root (it cannot be measured from its place).
int32_t depth_of_placed(const ceq* root, const std::vector<const ceq*>& placed) {
  int32_t deepest = 0;
  for (const ceq* n : placed) {
    int32_t above = 0;
    const ceq* top = n;
    for (; top->parent; top = top->parent) ++above;
    if (top != root) return -1;
    deepest = std::max(deepest, above + depth_with_room(n));
  }
  return deepest;
}

// Whether a step that ran made the equation nest deeper than the limit: it is then
// taken back. A step that left a tree as deep as it was (from an older file, say)
// stays. Only the paths of what the step placed are measured while they stay
// within the limit: the rest of the tree is as deep as before. Past it (or when
// the step cannot say what it placed) the whole tree is measured after and before.
bool passes_nesting_limit(const ceqn_editor& ed, ceqn_action& action) {
  std::vector<const ceq*> placed;
  if (action.placed_nodes(placed)) {
    const int32_t reach = depth_of_placed(ed.root, placed);
    if (reach >= 0 && reach <= k_max_nesting) return false;
  }
  const int32_t after = depth_with_room(ed.root);
  if (after <= k_max_nesting) return false;
  if (!action.undo()) return false;
  const int32_t before = depth_with_room(ed.root);
  if (after > before) return true;
  action.redo();
  return false;
}

}  // namespace

bool ceqn_editor::finish_undoable(std::unique_ptr<ceqn_action> action, bool ok, bool merge_after) {
  if (!action) {
    action_mgr->clear_all();
    return false;
  }
  if (ok && passes_nesting_limit(*this, *action)) {
    settle_after_edit();
    action_mgr->merge = 0;
    vq::platform::get_notifier().show_ok(vq::platform::format_printf(k_too_deep_message, k_max_nesting),
                                         vq::platform::message_style::warning);
    return false;
  }
  settle_after_step(*action);
  if (!ok) {
    action_mgr->merge = 0;
    return false;
  }
  action_mgr->clear_redo();
  action_mgr->merge = 0;
  action_mgr->push(action);  // a refused command is deleted on return
  action_mgr->merge = merge_after ? 1 : 0;
  return true;
}

void ceqn_editor::settle_after_edit() {
  // Nodes the step took out belong to it and die with it: none stays listed.
  nudges.follow_tree(root);
  settle_anchor();
}

void ceqn_editor::settle_after_step(const ceqn_action& step) {
  if (step.keeps_nudged_nodes()) {
    nudges.follow_tree_if_changed(root);
  } else {
    nudges.follow_tree(root);
  }
  settle_anchor();
}

void ceqn_editor::settle_anchor() {
  // An edit may have taken the anchor's node out of the tree (and an undo
  // step may delete it later): a selection left by the edit extends from its
  // start, and without one the next extension sets a new anchor.
  if (!block_sel || !sel_start_box) {
    anchor_box = anchor_item = nullptr;
    return;
  }
  if (sel_start_box->kind == ceq_kind_multibox) {
    anchor_box = sel_start_box->child;
    anchor_item = nullptr;
    return;
  }
  anchor_box = sel_start_box;
  anchor_item = sel_start_item;
}

ceqn_action* ceqn_editor::merge_target(int32_t kind) const {
  if (!action_mgr->merge) return nullptr;
  ceqn_action* top = action_mgr->top();
  return top && top->kind == kind ? top : nullptr;
}

bool ceqn_editor::undo() {
  const bool ok = action_mgr->undo();
  settle_after_edit();
  if (ok) {
    modified = 1;
    autosave_pending = 1;
  }
  return ok;
}

bool ceqn_editor::redo() {
  const bool ok = action_mgr->redo();
  settle_after_edit();
  if (ok) {
    modified = 1;
    autosave_pending = 1;
  }
  return ok;
}

void ceqn_editor::select_whole_equation() {
  if (!root) return;
  if (root->kind == ceq_kind_multibox) {
    sel_start_box = root->child;
    sel_end_box = last_sibling(root->child);
  } else {
    sel_start_box = sel_end_box = root;
  }
  if (!sel_start_box) return;
  sel_start_item = nullptr;
  sel_end_item = last_sibling(sel_end_box->child);
  cur_box = sel_start_box;
  cur_item = nullptr;
  block_sel = 1;
}

bool ceqn_editor::select_all() { return run_plain(make_action<caction_selectall>(this), true); }

bool ceqn_editor::set_view_rate(int32_t percent) {
  caction_viewrate action(this);
  return action.do_action(percent);
}
