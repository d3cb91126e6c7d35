// A space typed or picked from the spaces palette, put in at the caret with undo.
#include <memory>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_space.h"
#include "elements/insert_at_caret.h"

bool celem_space::insert_at_cursor(ceqn_editor& e, ceqn_do_result& result, int32_t type) {
  // A type the reader drops would vanish at the next save and load.
  if (type < 0 || type > max_type) return false;
  if (!e.cur_box || !e.root) return false;
  if (e.attributes_dirty) e.update_current_attributes();

  ceq* n = make_node(type);
  if (!n) return false;
  n->style = 0;
  n->level = e.cur_size_level;
  // Style, face, size, face flags and colour are never a space's own.
  n->flags = e.cur_flags & ~uint32_t{0x874};

  std::unique_ptr<ceqn_action> removed;
  if (!take_block_selection(e, removed)) {
    delete_node_tree(n);
    return false;
  }
  link_at_caret(e, n);
  n->flags = (n->flags & ~uint32_t{ceq_flag_laid_out}) | ceq_flags_initial;
  result.set_insert_symbol(n, std::move(removed));
  return true;
}
