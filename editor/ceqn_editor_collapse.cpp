// Collapsing a block selection to the caret at its start or its end.
#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

// Replaces a block selection with a caret at one of its ends. Both collapse functions try the same
// cases in order: a single object, a whole multi-line box, two different lines, then items of one
// box; each case relies on the earlier ones being ruled out. A selection can run in either
// direction, so its ends are compared by position and not by which was set first.
ceq* whole_multibox(const ceqn_editor& ed) {
  if (ed.sel_start_box && ed.sel_start_box->kind == ceq_kind_multibox) return ed.sel_start_box;
  if (ed.sel_end_box && ed.sel_end_box->kind == ceq_kind_multibox) return ed.sel_end_box;
  return nullptr;
}

}  // namespace

bool ceqn_editor::collapse_selection_to_start() {
  if (!sel_start_box || !sel_end_box) return false;
  if (is_object_selection()) {
    ceq* owner = cur_item->parent;
    if (!owner->parent) return false;
    // The caret goes behind the owner's previous sibling, which is just before the owner; with no
    // sibling that is the start of the box.
    set_caret(owner->parent, owner->prev);
    return true;
  }
  if (ceq* m = whole_multibox(*this)) {
    set_caret(m->child, nullptr);
    return m->child != nullptr;
  }
  if (sel_start_box != sel_end_box) {
    // Lines of one multi-line box: the upper one.
    const bool start_upper = sel_start_box->box.top <= sel_end_box->box.top;
    set_caret(start_upper ? sel_start_box : sel_end_box,
              start_upper ? sel_start_item : sel_end_item);
    return true;
  }
  ceq* a = sel_start_item;
  ceq* b = sel_end_item;
  // A missing item stands for the start of the box, and nothing lies further left.
  if (!a || !b || a == b) {
    set_caret(sel_start_box, nullptr);
    return true;
  }
  set_caret(sel_start_box, placed_box(a).right < placed_box(b).right ? a : b);
  return true;
}

bool ceqn_editor::collapse_selection_to_end() {
  if (!sel_start_box || !sel_end_box) return false;
  if (is_object_selection()) {
    ceq* owner = cur_item->parent;
    if (!owner->parent) return false;
    set_caret(owner->parent, owner);
    return true;
  }
  if (ceq* m = whole_multibox(*this)) {
    ceq* line = last_sibling(m->child);
    set_caret(line, line ? last_sibling(line->child) : nullptr);
    return line != nullptr;
  }
  if (sel_start_box != sel_end_box) {
    const bool start_lower = sel_start_box->box.top > sel_end_box->box.top;
    set_caret(start_lower ? sel_start_box : sel_end_box,
              start_lower ? sel_start_item : sel_end_item);
    return true;
  }
  ceq* a = sel_start_item;
  ceq* b = sel_end_item;
  if (a == b) {
    set_caret(sel_start_box, nullptr);
    return true;
  }
  // The missing end is the start of the box, so the other item is the later one.
  if (!a || !b) {
    set_caret(sel_start_box, a ? a : b);
    return true;
  }
  set_caret(sel_start_box, placed_box(a).left > placed_box(b).left ? a : b);
  return true;
}
