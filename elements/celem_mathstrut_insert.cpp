// The four struts put in at the caret from the palette, with undo. A strut
// keeps the level, style and flags it was made with: it measures itself
// from its parent's level.
#include <memory>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_mathstrut.h"
#include "elements/celem_mathstrut_ascent.h"
#include "elements/celem_mathstrut_descent.h"
#include "elements/celem_mathstrut_h.h"
#include "elements/insert_at_caret.h"

namespace {

bool insert_strut(ceqn_editor& e, ceqn_do_result& result, ceq* n) {
  if (!n) return false;
  if (!e.cur_box || !e.root) {
    delete_node_tree(n);
    return false;
  }
  std::unique_ptr<ceqn_action> removed;
  if (!take_block_selection(e, removed)) {
    delete_node_tree(n);
    return false;
  }
  link_at_caret(e, n);
  result.set_insert_phantom(n, std::move(removed));
  e.attributes_dirty = 1;
  return true;
}

}  // namespace

bool celem_mathstrut::insert_at_cursor(ceqn_editor& e, ceqn_do_result& result) {
  return insert_strut(e, result, make_node());
}

bool celem_mathstrut_ascent::insert_at_cursor(ceqn_editor& e, ceqn_do_result& result) {
  return insert_strut(e, result, make_node());
}

bool celem_mathstrut_descent::insert_at_cursor(ceqn_editor& e, ceqn_do_result& result) {
  return insert_strut(e, result, make_node());
}

bool celem_mathstrut_h::insert_at_cursor(ceqn_editor& e, ceqn_do_result& result, int32_t code) {
  // The reader refuses other codes: such a strut would make the saved text unreadable.
  if (code < 3 || code > 5) return false;
  return insert_strut(e, result, make_node(code));
}
