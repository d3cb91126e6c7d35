#include "editor/caction_blockdelete.h"

#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_editor.h"
#include "editor/node_runs.h"
#include "platform/notifier.h"

namespace {

int32_t position_in_parent(const ceq* n) {
  int32_t k = 0;
  for (const ceq* p = n ? n->prev : nullptr; p; p = p->prev) ++k;
  return k;
}

}  // namespace

caction_blockdelete::caction_blockdelete(ceqn_editor* editor)
    : ceqn_action(editor, action_kind_blockdelete, true) {}

caction_blockdelete::~caction_blockdelete() { delete_owned(); }

void caction_blockdelete::delete_owned() {
  if (state == action_done) {
    // The removed nodes are out of the tree and belong to this command.
    if (first_) delete_chain(first_);
    if (lines_first_) delete_chain(lines_first_);
    if (old_multibox_) delete_node_tree(old_multibox_);
  } else if (state == action_undone && type == blockdelete_multibox) {
    delete_node_tree(new_box_);
  }
  first_ = last_ = lines_first_ = lines_last_ = old_multibox_ = nullptr;
}

bool caction_blockdelete::execute() {
  if (state != action_new || !editor || !editor->block_sel) return false;
  if (editor->is_object_selection()) {
    vq::platform::get_notifier().beep();
    return false;
  }
  sel_start_box_ = editor->sel_start_box;
  sel_start_item_ = editor->sel_start_item;
  sel_end_box_ = editor->sel_end_box;
  sel_end_item_ = editor->sel_end_item;
  if (!cut()) return false;
  state = action_done;
  return true;
}

bool caction_blockdelete::placed_nodes(std::vector<const ceq*>& out) const {
  if (type == blockdelete_multibox && new_box_) out.push_back(new_box_);
  return true;
}

bool caction_blockdelete::cut() {
  ceqn_editor& ed = *editor;
  ceq* sb = sel_start_box_;
  ceq* eb = sel_end_box_;
  if (!sb || !eb) return false;
  if (sb->kind == ceq_kind_multibox) {
    ceq* line = sb->child;
    if (!new_box_) {
      new_box_ = ceq::create(ceq_kind_box, line ? line->subtype : 0, 0);
      if (!new_box_) return false;
      if (line) {
        ed.copy_node_fields(line, new_box_);
        new_box_->flags |= ceq_flags_initial;
      }
    }
    ed.put_in_place(sb, new_box_);
    old_multibox_ = sb;
    type = blockdelete_multibox;
    caret_box_ = new_box_;
    caret_item_ = nullptr;
  } else if (sb == eb) {
    if (!sb->child) return false;
    if (!sel_start_item_ && !sel_end_item_) {
      type = blockdelete_whole_box;
      box_ = sb;
      before_ = nullptr;
      first_ = sb->child;
      last_ = last_sibling(sb->child);
      unlink_run(sb, first_, last_);
      caret_box_ = sb;
      caret_item_ = nullptr;
    } else if (!cut_range(sb, sel_start_item_, sel_end_item_)) {
      return false;
    }
  } else {
    if (!sb->parent || sb->parent != eb->parent) return false;
    const bool start_upper = position_in_parent(sb) < position_in_parent(eb);
    ceq* upper = start_upper ? sb : eb;
    ceq* upper_item = start_upper ? sel_start_item_ : sel_end_item_;
    ceq* lower = start_upper ? eb : sb;
    ceq* lower_item = start_upper ? sel_end_item_ : sel_start_item_;
    // An end at the very end of a line stands at the start of the next one,
    // an end at the very start of a line at the end of the previous one: the
    // line breaks they touch stay.
    if ((upper_item ? !upper_item->next : !upper->child) && upper->next) {
      upper = upper->next;
      upper_item = nullptr;
    }
    if (!lower_item && lower->prev) {
      lower = lower->prev;
      lower_item = last_sibling(lower->child);
    }
    if (upper == lower) {
      if (!upper_item && !lower_item) return false;  // an empty line
      if (!cut_range(upper, upper_item, lower_item)) return false;
    } else if (position_in_parent(upper) > position_in_parent(lower)) {
      return false;  // only a line break lay between the ends
    } else if (!cut_lines(upper, upper_item, lower, lower_item)) {
      return false;
    }
  }
  ed.block_sel = 0;
  ed.cur_box = caret_box_;
  ed.cur_item = caret_item_;
  ed.refresh_after_edit();
  return true;
}

bool caction_blockdelete::cut_range(ceq* box, ceq* s, ceq* e) {
  if (s == e) return false;  // an empty range removes nothing
  if (!s || !e) {
    // From the start of the box up to the item that is set.
    before_ = nullptr;
    last_ = s ? s : e;
  } else {
    // The item further left is the node before the cut.
    const bool s_first = position_in_parent(s) < position_in_parent(e);
    before_ = s_first ? s : e;
    last_ = s_first ? e : s;
  }
  first_ = before_ ? before_->next : box->child;
  if (!first_) return false;
  type = blockdelete_range;
  box_ = box;
  unlink_run(box, first_, last_);
  caret_box_ = box;
  caret_item_ = before_;
  return true;
}

bool caction_blockdelete::cut_lines(ceq* upper, ceq* upper_item, ceq* lower, ceq* lower_item) {
  ceqn_editor& ed = *editor;
  ceq* mb = upper->parent;
  box_ = upper;
  before_ = upper_item;
  // The upper line's part after its item.
  first_ = upper_item ? upper_item->next : upper->child;
  last_ = first_ ? last_sibling(first_) : nullptr;
  if (first_) unlink_run(upper, first_, last_);
  // The lower line's part after its item moves up.
  tail_first_ = lower_item ? lower_item->next : lower->child;
  if (tail_first_) {
    ceq* tail_last = last_sibling(tail_first_);
    unlink_run(lower, tail_first_, tail_last);
    link_run(upper, last_sibling(upper->child), tail_first_, tail_last);
  }
  // Every line after the upper one down to the lower one goes.
  lines_first_ = upper->next;
  lines_last_ = lower;
  unlink_run(mb, lines_first_, lines_last_);
  if (!upper->prev && !upper->next) {
    // The merged line is the only one left: it takes the multi-line box's place.
    unlink_run(mb, upper, upper);
    ed.put_in_place(mb, upper);
    old_multibox_ = mb;
    type = blockdelete_lines_to_box;
  } else {
    type = blockdelete_lines_kept;
  }
  caret_box_ = upper;
  caret_item_ = upper_item;
  return true;
}

void caction_blockdelete::relink() {
  ceqn_editor& ed = *editor;
  switch (type) {
    case blockdelete_multibox:
      ed.put_in_place(new_box_, old_multibox_);
      old_multibox_ = nullptr;
      break;
    case blockdelete_whole_box:
    case blockdelete_range:
      link_run(box_, before_, first_, last_);
      first_ = last_ = nullptr;
      break;
    case blockdelete_lines_kept:
    case blockdelete_lines_to_box: {
      ceq* upper = box_;
      if (type == blockdelete_lines_to_box) {
        ed.put_in_place(upper, old_multibox_);
        set_children(old_multibox_, upper);
        old_multibox_ = nullptr;
      }
      // Take the moved tail off the upper line, put its own part back.
      ceq* tail = before_ ? before_->next : upper->child;
      if (tail) unlink_run(upper, tail, last_sibling(tail));
      if (first_) link_run(upper, before_, first_, last_);
      link_run(upper->parent, upper, lines_first_, lines_last_);
      if (tail) link_run(lines_last_, last_sibling(lines_last_->child), tail, last_sibling(tail));
      first_ = last_ = lines_first_ = lines_last_ = nullptr;
      break;
    }
    default: break;
  }
}

bool caction_blockdelete::undo() {
  if (state != action_done || !editor) return false;
  ceqn_editor& ed = *editor;
  const bool lines = type == blockdelete_lines_kept || type == blockdelete_lines_to_box;
  ceq* row = type == blockdelete_range || type == blockdelete_whole_box ? box_ : nullptr;
  ceq* row_before = before_;
  relink();
  // What came back is laid out and drawn anew where it now stands: the
  // caret refresh below may start in another box.
  if (lines && box_->parent) {
    ed.mark_subtree(box_->parent, ceq_flag_laid_out | ceq_flag_drawn, false);
    invalidate_upwards(box_->parent);
  } else if (row) {
    ceq* first = row_before ? row_before->next : row->child;
    for (ceq* n = first; n; n = n->next) {
      ed.mark_subtree(n, ceq_flag_drawn, false);
      n->flags |= ceq_flag_needs_layout;
    }
    invalidate_upwards(first ? first : row);
  } else if (type == blockdelete_multibox && old_multibox_ == nullptr) {
    invalidate_upwards(sel_start_box_);
  }
  state = action_undone;
  ed.select_range(sel_start_box_, sel_start_item_, sel_end_box_, sel_end_item_);
  ed.cur_box = sel_end_box_->kind == ceq_kind_multibox ? sel_end_box_->child : sel_end_box_;
  ed.cur_item = nullptr;
  ed.refresh_after_edit();
  ed.block_sel = 1;
  return true;
}

bool caction_blockdelete::redo() {
  if (state != action_undone || !editor) return false;
  if (!cut()) return false;
  state = action_done;
  return true;
}
