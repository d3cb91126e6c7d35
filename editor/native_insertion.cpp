/*
 * Splices native equation text into the tree and can take it out again. insert() reads the text
 * first, then removes any block selection, and only then places the nodes, so unreadable text
 * costs the user nothing. Undo and redo are built from two block deletions: replaced_ for the old
 * selection and removal_ for the inserted nodes. They are run in opposite orders, because each
 * relies on the tree the other left.
 */
#include "editor/native_insertion.h"

#include "core/base/input_refusal.h"
#include "core/layout/auto_styles.h"
#include "core/model/ceq.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_document_settings.h"
#include "core/native/ceqn_import_mgr.h"
#include "editor/caction_blockdelete.h"
#include "elements/insert_at_caret.h"
#include "platform/notifier.h"

// Constructor and destructor are defined here because the unique_ptr members need the complete
// caction_blockdelete, which the header only declares.
native_insertion::native_insertion() = default;
native_insertion::~native_insertion() {
  // The insertion's deletion first: its nodes sit where the replaced ones were.
  removal_.reset();
  replaced_.reset();
}

bool native_insertion::clear_selection(ceqn_editor& ed) {
  if (!ed.block_sel) return true;
  if (block_selection_is_real(ed)) {
    auto del = std::make_unique<caction_blockdelete>(&ed);
    if (!del->execute()) return false;
    replaced_ = std::move(del);
    return true;
  }
  // A whole non-root box keeps its nodes: the new ones go in front of them.
  return drop_unreal_selection(ed);
}

bool native_insertion::insert(ceqn_editor& ed, std::string_view text, const options& how) {
  // 49 bytes beep and fail, 50 pass.
  if (how.check_length && text.size() < min_length) {
    vq::platform::get_notifier().beep();
    return false;
  }
  ceq* at = ed.block_sel ? ed.sel_start_box : ed.cur_box;
  if (!at) return false;
  ceqn_import_mgr reader;
  reader.set_quiet(true);
  // Discards any refusal noted earlier, so that the one taken after the read belongs to this text.
  take_input_refusal();
  ceq_ptr tree(reader.read(text, at->get_size_level()));
  // A text past an equation limit is refused by name; any other stays a quiet failure.
  if (const std::string limit = input_refusal_message(take_input_refusal()); !limit.empty()) {
    vq::platform::get_notifier().show_ok(limit, vq::platform::message_style::warning);
  }
  read_empty_ = tree && !tree->child;
  if (!tree || !tree->child) return false;
  if (!clear_selection(ed)) return false;
  ed.merge_color_table(reader.settings().colors, tree.get());
  if (!how.marked_native) {
    if (tree->kind == ceq_kind_multibox) {
      for (ceq* line = tree->child; line; line = line->next) apply_auto_styles(line);
    } else {
      apply_auto_styles(tree.get());
    }
  }
  // Taken after the selection is gone and before the splice, since undo selects the new nodes from
  // this point on.
  before_ = ed.cur_item;
  if (!ed.insert_box_at_cursor(tree.get(), range_)) {
    // Nothing went in: the selection it replaced comes back.
    if (replaced_ && replaced_->undo()) replaced_.reset();
    return false;
  }
  // The tree gives up ownership only after a successful splice; on the failure path above it still
  // frees the nodes.
  tree.release();
  if (how.mark_tree && ed.root) {
    ed.mark_subtree(ed.root, ceq_flag_laid_out | ceq_flag_drawn, false);
    ed.mark_subtree(ed.root, ceq_flag_new | ceq_flag_needs_layout, true);
  }
  ed.attributes_dirty = 1;
  ed.modified = 1;
  ed.autosave_pending = 1;
  ed.relayout_root();
  ed.update_caret_rects();
  ed.remember_caret_x();
  return true;
}

bool native_insertion::placed_nodes(std::vector<const ceq*>& out) const {
  const ceq* box = range_.first_box;
  if (!box) return false;
  out.push_back(box->parent && box->parent->kind == ceq_kind_multibox ? box->parent : box);
  return replaced_ ? replaced_->placed_nodes(out) : true;
}

// The first undo selects the inserted range and deletes it as a block; later ones redo that same
// deletion. The new nodes must be out before the old selection returns.
bool native_insertion::undo(ceqn_editor& ed) {
  if (removal_) {
    if (!removal_->redo()) return false;
  } else {
    if (!range_.first_box || !range_.last_box) return false;
    ed.select_range(range_.first_box, before_, range_.last_box, range_.last_item);
    ed.set_caret(range_.last_box, range_.last_item);
    auto del = std::make_unique<caction_blockdelete>(&ed);
    if (!del->execute()) {
      ed.block_sel = 0;
      return false;
    }
    removal_ = std::move(del);
  }
  if (replaced_) replaced_->undo();
  return true;
}

// The reverse of undo: the old selection goes first, then undoing the removal brings the inserted
// nodes back.
bool native_insertion::redo(ceqn_editor&) {
  if (!removal_) return false;
  if (replaced_) replaced_->redo();
  return removal_->undo();
}
