// Selecting the current box, and a run of like items by double click.
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

bool ceqn_editor::select_current_box() {
  if (!cur_box) return false;
  set_caret(cur_box, nullptr);
  anchor_box = cur_box;
  anchor_item = nullptr;
  last_nav_key = 0;
  actions().merge = 0;
  // An empty box has nothing to select: the caret stays at its start.
  if (!cur_box->child) {
    block_sel = 0;
    return false;
  }
  select_range(cur_box, nullptr, cur_box, last_sibling(cur_box->child));
  return true;
}

bool ceqn_editor::double_click() {
  if (!cur_box) return false;
  ceq* a = cur_item ? cur_item : cur_box->child;
  if (!a) return false;
  ceq* first = a;
  ceq* last = a;
  while (first->prev && first->prev->kind == a->kind) first = first->prev;
  while (last->next && last->next->kind == a->kind) last = last->next;
  select_range(cur_box, first->prev, cur_box, last);
  set_caret(cur_box, nullptr);
  anchor_box = cur_box;
  anchor_item = nullptr;
  last_nav_key = 0;
  actions().merge = 0;
  return true;
}
