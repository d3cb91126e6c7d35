/*
 * Carries out Delete and Backspace by looking at the node next to the caret: a plain node is taken
 * out, a character with accents loses one, an accent template may be unwrapped, another template
 * is only selected, and at the edge of a line two lines are joined. A block selection goes to a
 * nested block deletion instead. Each change leaves one record, which undo and redo replay by
 * moving the same nodes in and out of the tree. The state says which of these nodes are outside
 * the tree and so belong to the command.
 */
#include "editor/delete_key_action.h"

#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "editor/caction_blockdelete.h"
#include "editor/cdelete_accent_info.h"
#include "editor/cdelete_multibox_to_box_info.h"
#include "editor/cdelete_multibox_to_multibox_info.h"
#include "editor/cdelete_normal_info.h"
#include "editor/cdelete_template_accent_info.h"
#include "editor/ceqn_editor.h"
#include "editor/node_runs.h"
#include "elements/celem_box.h"

namespace {

// Left, upper and right accent templates: Backspace unwraps them.
bool is_accent_template(const ceq* n) {
  return n->kind == ceq_kind_template && n->subtype >= 48 && n->subtype <= 50;
}

// Only character nodes carry accents, so other kinds are answered without looking at their info.
bool has_accents(const ceq* n) {
  const auto* ci = n->kind == ceq_kind_char ? node_info_as<cinfo_char>(n) : nullptr;
  return ci && ci->accents;
}

int32_t line_count(const ceq* multibox) {
  int32_t k = 0;
  for (const ceq* l = multibox->child; l; l = l->next) ++k;
  return k;
}

// The box that replaces a two-line box: the upper line's look, the
// multi-line box's previous picture.
ceq* make_joined_box(const ceq* upper, const ceq* multibox) {
  ceq* nb = celem_box::make_node(upper->subtype, upper->level);
  if (!nb) return nullptr;
  nb->box = upper->box;
  nb->extent = upper->extent;
  nb->drawn_box = multibox->drawn_box;
  nb->nudge = upper->nudge;
  nb->drawn_nudge = upper->drawn_nudge;
  nb->baseline = upper->baseline;
  nb->style = upper->style;
  nb->color = upper->color;
  nb->frame_color = upper->frame_color;
  // Takes over the upper line's flags, but not the two that say it is laid out and drawn, since
  // the new box has not been through either.
  nb->flags = (upper->flags & ~uint32_t{ceq_flag_laid_out | ceq_flag_drawn}) | ceq_flags_initial;
  return nb;
}

// Lays out again from `node` to the end of its box, and redraws it.
void touch_from(ceq* node) {
  for (ceq* n = node; n; n = n->next) n->flags = (n->flags & ~uint32_t{ceq_flag_drawn}) | ceq_flag_needs_layout;
}

}  // namespace

delete_key_action::delete_key_action(ceqn_editor* editor, int32_t kind, bool forward)
    : ceqn_action(editor, kind, true), forward_(forward) {}

// Frees just the nodes outside the tree. In the done state these are the removed ones; after undo
// they are back in the tree, and only the box made for a two-line join is left over. A nested
// block deletion looks after its own nodes.
delete_key_action::~delete_key_action() {
  ceq_info* r = record_.record();
  if (state == action_done) {
    // Done: what the deletion took out belongs to the command.
    switch (record_.kind) {
      // The run is one chain linked from leftmost on, so this frees the nodes of all merged key
      // presses.
      case delete_normal: delete_chain(static_cast<cdelete_normal_info*>(r)->leftmost); break;
      case delete_multibox_to_multibox:
        delete_node_tree(static_cast<cdelete_multibox_to_multibox_info*>(r)->removed_line);
        break;
      case delete_multibox_to_box:
        delete_node_tree(static_cast<cdelete_multibox_to_box_info*>(r)->removed_multibox);
        break;
      case delete_accent: delete_node_tree(static_cast<cdelete_accent_info*>(r)->accent); break;
      case delete_template_accent: delete_node_tree(static_cast<cdelete_template_accent_info*>(r)->templ); break;
      default: break;
    }
  } else if (state == action_undone && record_.kind == delete_multibox_to_box) {
    delete_node_tree(static_cast<cdelete_multibox_to_box_info*>(r)->new_box);
  }
}

// The caret stands after cur_item, and a null item means the start of the box. Delete therefore
// takes the next node or the first child, and Backspace takes cur_item. Null means the caret is at
// the edge of the line in that direction.
ceq* delete_key_action::target() const {
  const ceqn_editor& ed = *editor;
  if (!ed.cur_box) return nullptr;
  if (!forward_) return ed.cur_item;
  return ed.cur_item ? ed.cur_item->next : ed.cur_box->child;
}

// Another key press may join this undo step only if it too removes a plain node from the same box.
// Templates and accented characters need a record of another kind, so they end the run.
bool delete_key_action::can_extend() const {
  if (state != action_done || !editor || nested_ || record_.kind != delete_normal) return false;
  if (editor->block_sel) return false;
  const ceq* n = target();
  const auto* r = static_cast<const cdelete_normal_info*>(record_.record());
  return n && n->parent == r->box && n->kind != ceq_kind_template && !has_accents(n);
}

// Runs on a new command or, to extend the run, on one already done. An undone command is refused,
// because its record describes nodes that are back in the tree; redo is the way to apply it again.
bool delete_key_action::execute() {
  if (!editor || state == action_undone) return false;
  ceqn_editor& ed = *editor;
  if (state == action_done) {
    if (!can_extend() || !delete_plain(target())) return false;
    refresh();
    return true;
  }
  // With a selection the whole work is left to the block deletion. It is kept only after it
  // succeeded, and record_ stays unused, so undo and redo test nested_ first.
  if (ed.block_sel) {
    auto bd = std::make_unique<caction_blockdelete>(&ed);
    if (!bd->execute()) return false;
    nested_ = std::move(bd);
    state = action_done;
    return true;
  }
  if (!ed.cur_box) return false;
  ceq* n = target();
  bool ok = false;
  if (!n) {
    ok = join_lines();
  } else if (n->kind == ceq_kind_template) {
    // Answers false although the selection changes: nothing was deleted, so there is no undo step
    // and the state stays as it was.
    if (forward_ || !is_accent_template(n)) return select_template(n);
    ok = unwrap_accent_template(n);
  } else if (has_accents(n)) {
    ok = remove_accent(n);
  } else {
    ok = delete_plain(n);
  }
  if (!ok) return false;
  refresh();
  state = action_done;
  return true;
}

// Joining a two-line box is the one case here that makes a node of its own; the other cases only
// take out or move existing ones.
bool delete_key_action::placed_nodes(std::vector<const ceq*>& out) const {
  if (nested_) return nested_->placed_nodes(out);
  if (record_.kind == delete_multibox_to_box) {
    out.push_back(static_cast<const cdelete_multibox_to_box_info*>(record_.record())->new_box);
  }
  return true;
}

// Removes one node and either starts the record or extends it. With a b c d and the caret after c,
// two Backspaces give leftmost b, rightmost c and before a. With the caret after a, two Deletes
// give the same record, built in the other direction.
bool delete_key_action::delete_plain(ceq* n) {
  ceqn_editor& ed = *editor;
  ceq* box = ed.cur_box;
  // Read before unlinking, while n->prev still names the neighbour. This is also the caret item
  // afterwards.
  ceq* before = forward_ ? ed.cur_item : n->prev;
  unlink_run(box, n, n);
  auto* r = record_.kind == delete_normal ? static_cast<cdelete_normal_info*>(record_.record()) : nullptr;
  if (!r) {
    auto rec = std::make_unique<cdelete_normal_info>();
    rec->box = box;
    rec->before = before;
    rec->latest = rec->leftmost = rec->rightmost = n;
    record_.set_normal(std::move(rec));
  } else if (forward_) {
    // The run grows to the right, in document order.
    r->rightmost->next = n;
    n->prev = r->rightmost;
    r->rightmost = r->latest = n;
  } else {
    // Relinks the removed nodes in document order, so that undo can put back the whole run with a
    // single link_run.
    n->next = r->leftmost;
    r->leftmost->prev = n;
    r->leftmost = r->latest = n;
    // Backspace moves the start of the gap to the left with each press; for Delete it stays where
    // it was.
    r->before = before;
  }
  ed.set_caret(box, before);
  return true;
}

// Takes off one accent per key press and leaves the character and the caret in place. The removed
// accent then belongs to the command through the record.
bool delete_key_action::remove_accent(ceq* character) {
  ceq* accent = remove_last_accent(character);
  if (!accent) return false;
  auto rec = std::make_unique<cdelete_accent_info>();
  rec->character = character;
  rec->accent = accent;
  record_.set_accent(std::move(rec));
  return true;
}

// Moves the content of the first slot in front of the template and then takes the template out.
// With a T d and b c in the slot, the box becomes a b c d with the caret after c. Also used by
// redo, so it makes a new record each time.
bool delete_key_action::unwrap_accent_template(ceq* templ) {
  ceqn_editor& ed = *editor;
  ceq* box = templ->parent;
  ceq* slot = templ->child;
  if (!box || !slot) return false;
  ceq* first = slot->child;
  ceq* last = first ? last_sibling(first) : nullptr;
  // Undo needs this when the slot was empty: then no moved node is left to show where the template
  // stood.
  template_before_ = templ->prev;
  template_box_ = box;
  if (first) {
    unlink_run(slot, first, last);
    link_run(box, templ->prev, first, last);
  }
  // The template keeps its emptied slot, which undo fills again.
  unlink_run(box, templ, templ);
  auto rec = std::make_unique<cdelete_template_accent_info>();
  rec->templ = templ;
  rec->first_moved = first;
  rec->last_moved = last;
  record_.set_template_accent(std::move(rec));
  // The caret stays where the template ended.
  ed.set_caret(box, last ? last : template_before_);
  return true;
}

bool delete_key_action::select_template(ceq* templ) {
  ceqn_editor& ed = *editor;
  // From the item before the template to the template itself, so exactly this one node is covered.
  ed.select_range(ed.cur_box, templ->prev, ed.cur_box, templ);
  ed.cur_item = nullptr;
  ed.attributes_dirty = 1;
  ed.update_current_attributes();
  return false;
}

// Works only for a line of a multi-line box. Either key passes the upper line first, so the join
// itself does not depend on the direction; the first or last line has no partner and gives false.
bool delete_key_action::join_lines() {
  ceqn_editor& ed = *editor;
  ceq* line = ed.cur_box;
  if (!line->parent || line->parent->kind != ceq_kind_multibox) return false;
  if (forward_) return line->next && join_two_lines(line, line->next);
  return line->prev && join_two_lines(line->prev, line);
}

bool delete_key_action::join_two_lines(ceq* upper, ceq* lower) {
  ceqn_editor& ed = *editor;
  ceq* mb = upper->parent;
  // The last item of the upper line marks the seam: the caret goes there, and undo splits the line
  // again after it. For lines ab and cd this is b.
  ceq* join = last_sibling(upper->child);
  // With three or more lines the multi-line box stays and loses one line. With two, it would be
  // left with a single line, so a plain box takes its place.
  if (line_count(mb) > 2) {
    move_tail(lower, nullptr, upper);
    unlink_run(mb, lower, lower);
    auto rec = std::make_unique<cdelete_multibox_to_multibox_info>();
    rec->kept_line = upper;
    rec->removed_line = lower;
    rec->join = join;
    record_.set_multibox_to_multibox(std::move(rec));
    ed.set_caret(upper, join);
    return true;
  }
  // Made before anything is moved, so a failure here leaves the tree unchanged.
  ceq* nb = make_joined_box(upper, mb);
  if (!nb) return false;
  // The upper line goes first, because each move adds at the end of the new box. The old
  // multi-line box keeps its two emptied lines for undo.
  move_tail(upper, nullptr, nb);
  move_tail(lower, nullptr, nb);
  ed.put_in_place(mb, nb);
  auto rec = std::make_unique<cdelete_multibox_to_box_info>();
  rec->removed_multibox = mb;
  rec->new_box = nb;
  rec->join = join;
  record_.set_multibox_to_box(std::move(rec));
  ed.set_caret(nb, join);
  return true;
}

void delete_key_action::refresh() { editor->refresh_after_edit(); }

// The state changes only after success. It also switches which nodes the destructor frees, so it
// must always match what is in the tree.
bool delete_key_action::undo() {
  if (state != action_done || !editor) return false;
  if (nested_) {
    if (!nested_->undo()) return false;
  } else {
    undo_record();
  }
  state = action_undone;
  return true;
}

bool delete_key_action::redo() {
  if (state != action_undone || !editor) return false;
  if (nested_) {
    if (!nested_->redo()) return false;
  } else {
    redo_record();
  }
  state = action_done;
  return true;
}

// Reverses the recorded change. Each case relinks the nodes first, then clears the layout or
// drawing flags of what came back and refreshes from there.
void delete_key_action::undo_record() {
  ceqn_editor& ed = *editor;
  ceq_info* rec = record_.record();
  ed.block_sel = 0;
  switch (record_.kind) {
    case delete_normal: {
      auto* r = static_cast<cdelete_normal_info*>(rec);
      // Brings back the whole run at once, however many key presses it took to delete.
      link_run(r->box, r->before, r->leftmost, r->rightmost);
      touch_from(r->leftmost);
      ed.set_caret(r->box, nullptr);
      ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, r->leftmost);
      // The run comes back selected.
      ed.select_range(r->box, r->before, r->box, r->rightmost);
      ed.attributes_dirty = 1;
      ed.update_current_attributes();
      return;
    }
    case delete_multibox_to_multibox: {
      auto* r = static_cast<cdelete_multibox_to_multibox_info*>(rec);
      // Puts the emptied line back below the kept one, then moves everything after the seam into
      // it: abcd with join b becomes ab and cd.
      link_run(r->kept_line->parent, r->kept_line, r->removed_line, r->removed_line);
      move_tail(r->kept_line, r->join, r->removed_line);
      ed.set_caret(r->kept_line, r->join);
      ed.mark_subtree(r->kept_line, ceq_flag_drawn, false);
      ed.mark_subtree(r->removed_line, ceq_flag_drawn | ceq_flag_laid_out, false);
      ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, r->kept_line);
      return;
    }
    case delete_multibox_to_box: {
      auto* r = static_cast<cdelete_multibox_to_box_info*>(rec);
      ceq* upper = r->removed_multibox->child;
      ceq* lower = upper->next;
      ed.put_in_place(r->new_box, r->removed_multibox);
      // The lower line must be filled first, with what follows the seam. Moving everything to the
      // upper line first would leave nothing to split.
      move_tail(r->new_box, r->join, lower);
      move_tail(r->new_box, nullptr, upper);
      ed.set_caret(upper, r->join);
      ed.mark_subtree(r->removed_multibox, ceq_flag_drawn | ceq_flag_laid_out, false);
      ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, r->removed_multibox);
      return;
    }
    case delete_accent: {
      auto* r = static_cast<cdelete_accent_info*>(rec);
      add_char_accent(r->character, r->accent, r->accent->subtype);
      // Delete was pressed in front of the character and Backspace behind it, so the caret returns
      // to that side.
      ed.set_caret(r->character->parent, forward_ ? r->character->prev : r->character);
      touch_from(r->character);
      ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, r->character);
      return;
    }
    case delete_template_accent: {
      auto* r = static_cast<cdelete_template_accent_info*>(rec);
      ceq* box = template_box_;
      // In a b c d with b and c moved out, the template goes back after a, giving a T b c d; then
      // b and c return to its slot. An empty slot falls back on the saved neighbour.
      ceq* before = r->first_moved ? r->first_moved->prev : template_before_;
      link_run(box, before, r->templ, r->templ);
      if (r->first_moved) {
        unlink_run(box, r->first_moved, r->last_moved);
        link_run(r->templ->child, nullptr, r->first_moved, r->last_moved);
      }
      ed.mark_subtree(r->templ, ceq_flag_drawn | ceq_flag_laid_out, false);
      ed.set_caret(box, r->templ);
      touch_from(r->templ);
      ed.refresh_after_change(ceqn_editor::refresh_mark::from_node, r->templ);
      return;
    }
    default: return;
  }
}

// Applies the recorded change again to the same nodes, so pointers held by later undo steps remain
// valid. The cases share the refresh at the end.
void delete_key_action::redo_record() {
  ceqn_editor& ed = *editor;
  ceq_info* rec = record_.record();
  ed.block_sel = 0;
  switch (record_.kind) {
    case delete_normal: {
      auto* r = static_cast<cdelete_normal_info*>(rec);
      unlink_run(r->box, r->leftmost, r->rightmost);
      ed.set_caret(r->box, r->before);
      break;
    }
    case delete_multibox_to_multibox: {
      auto* r = static_cast<cdelete_multibox_to_multibox_info*>(rec);
      move_tail(r->removed_line, nullptr, r->kept_line);
      unlink_run(r->kept_line->parent, r->removed_line, r->removed_line);
      ed.set_caret(r->kept_line, r->join);
      break;
    }
    case delete_multibox_to_box: {
      auto* r = static_cast<cdelete_multibox_to_box_info*>(rec);
      ceq* upper = r->removed_multibox->child;
      // Same order as in join_two_lines: upper content before lower, so the seam is again after
      // r->join.
      move_tail(upper, nullptr, r->new_box);
      move_tail(upper->next, nullptr, r->new_box);
      ed.put_in_place(r->removed_multibox, r->new_box);
      // The box may still carry flags from when it was last in the tree, so it is marked as not
      // laid out and not drawn.
      r->new_box->flags = (r->new_box->flags & ~uint32_t{ceq_flag_laid_out | ceq_flag_drawn}) | ceq_flags_initial;
      ed.set_caret(r->new_box, r->join);
      break;
    }
    case delete_accent: {
      auto* r = static_cast<cdelete_accent_info*>(rec);
      remove_last_accent(r->character);
      ed.set_caret(r->character->parent, forward_ ? r->character->prev : r->character);
      break;
    }
    case delete_template_accent: {
      auto* r = static_cast<cdelete_template_accent_info*>(rec);
      // This stores a new record in record_, so `r` must not be read after the call.
      unwrap_accent_template(r->templ);
      break;
    }
    default: return;
  }
  refresh();
}
