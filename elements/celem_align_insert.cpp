// An alignment mark typed at the caret, with undo.
#include <memory>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_align.h"
#include "elements/insert_at_caret.h"

namespace {

bool is_mark(const ceq* n) { return n && n->kind == ceq_kind_align; }

}  // namespace

bool celem_align::insert_at_cursor(ceqn_editor& e, ceqn_do_result& result) {
  if (!e.cur_box || !e.root) return false;
  // Two marks side by side would make an empty column.
  if (e.cur_item && (is_mark(e.cur_item) || is_mark(e.cur_item->next))) return false;
  if (e.attributes_dirty) e.update_current_attributes();

  ceq* n = make_node(e.cur_size_level);
  if (!n) return false;
  n->style = 0;
  n->flags = (e.cur_flags & ceq_flag_level) | ceq_flags_initial;

  std::unique_ptr<ceqn_action> removed;
  if (!take_block_selection(e, removed)) {
    delete_node_tree(n);
    return false;
  }
  link_at_caret(e, n);
  result.set_insert_symbol(n, std::move(removed));
  return true;
}
