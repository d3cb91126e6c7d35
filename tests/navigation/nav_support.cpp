/*
 * Turns caret positions into text and back, and drives the editor with them. position_of climbs
 * parent links from a box, box_at walks down from the root by child index, and place_caret,
 * caret_of and selection_of build on these two. shift_press sets its two flags before the move and
 * clears them after it.
 */
#include "tests/navigation/nav_support.h"

#include <vector>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

int index_of(const ceq* n) {
  int i = 0;
  for (const ceq* p = n->prev; p; p = p->prev) ++i;
  return i;
}

}  // namespace

std::string position_of(const ceq* root, const ceq* box, const ceq* item) {
  if (!box) return "none";
  std::vector<int> path;
  for (const ceq* n = box; n && n != root; n = n->parent) path.insert(path.begin(), index_of(n));
  std::string out;
  for (size_t i = 0; i < path.size(); ++i) out += (i ? "." : "") + std::to_string(path[i]);
  return out + ":" + std::to_string(item ? index_of(item) + 1 : 0);
}

ceq* box_at(ceq* root, const std::string& path) {
  ceq* n = root;
  size_t at = 0;
  while (n && at < path.size()) {
    const size_t dot = path.find('.', at);
    // For the last index dot is npos, so the length is huge and substr stops at the end of the
    // path.
    int i = std::stoi(path.substr(at, dot - at));
    n = n->child;
    while (n && i-- > 0) n = n->next;
    at = dot == std::string::npos ? path.size() : dot + 1;
  }
  return n;
}

bool place_caret(ceqn_editor& ed, const std::string& position) {
  const size_t colon = position.find(':');
  ceq* box = box_at(ed.root, position.substr(0, colon));
  if (!box || box->kind != ceq_kind_box) return false;
  int count = std::stoi(position.substr(colon + 1));
  ceq* item = nullptr;
  // With ":2" over a, b, e the loop ends with item on b and count 0. A count past the last child
  // stays above 0 and is refused before the editor is touched.
  for (ceq* c = box->child; c && count > 0; c = c->next, --count) item = c;
  if (count > 0) return false;
  ed.block_sel = 0;
  ed.set_caret(box, item);
  ed.refresh_caret();
  return true;
}

std::string caret_of(const ceqn_editor& ed) { return position_of(ed.root, ed.cur_box, ed.cur_item); }

void shift_press(ceqn_editor& ed, nav_entry go) {
  ed.extending = 1;
  ed.step_over_items = 1;
  // While a selection exists the old anchor stays, so repeated presses extend from the first
  // caret.
  if (!ed.block_sel) {
    ed.anchor_box = ed.cur_box;
    ed.anchor_item = ed.cur_item;
  }
  (ed.*go)();
  ed.extend_selection_to_caret();
  ed.extending = 0;
  ed.step_over_items = 0;
}

std::string selection_of(const ceqn_editor& ed) {
  if (!ed.block_sel) return "none";
  return position_of(ed.root, ed.sel_start_box, ed.sel_start_item) + " - " +
         position_of(ed.root, ed.sel_end_box, ed.sel_end_item);
}
