// Caret moves: Left, Right, Up, Down, Home, End, Top, Bottom, and collapsing
// a block selection. They change the cursor and selection only, never the tree.
#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

// Moves the caret through the tree of boxes and templates. A position is a box and an item: the
// caret stands right after the item, or at the start of the box when the item is null. The move
// functions look at the parent of the current box to choose between another line, another cell,
// another slot or leaving the template, and they end in set_caret, mostly through caret_to_start,
// caret_to_end, caret_by_x or the exit functions. False means that no target was found or that the
// move is blocked.
bool is_box(const ceq* n) { return n && n->kind == ceq_kind_box; }
bool is_multibox(const ceq* n) { return n && n->kind == ceq_kind_multibox; }
bool is_rowbox(const ceq* n) { return n && n->kind == ceq_kind_rowbox; }
bool is_template(const ceq* n) { return n && n->kind == ceq_kind_template; }

ceq* end_item(const ceq* box) { return box ? last_sibling(box->child) : nullptr; }

// Counts from zero, so the third cell gives 2, which nth turns back into the third cell of another
// list. If that list is shorter, nth gives null and the caret helpers return false.
int32_t index_of(const ceq* node) {
  int32_t i = 0;
  for (const ceq* n = node->prev; n; n = n->prev) ++i;
  return i;
}

ceq* nth(ceq* first, int32_t i) {
  while (first && i-- > 0) first = first->next;
  return first;
}

// A cell of a row box as a caret box: a multi-line cell gives its first or
// last line; anything that is not a box in the end gives null.
ceq* cell_box(ceq* cell, bool last_line) {
  if (is_multibox(cell)) cell = last_line ? find_last_box(cell->child) : find_first_box(cell->child);
  return is_box(cell) ? cell : nullptr;
}

// The first other slot of box's template whose centre lies above (or below)
// the centre of box's slot; in a multi-line slot, its line nearest to box.
ceq* slot_beside_in_template(ceq* box, bool above) {
  ceq* t = box ? box->parent : nullptr;
  // The box may be a line: its multi-line box is the slot.
  ceq* slot = box;
  if (is_multibox(t)) {
    slot = t;
    t = t->parent;
  }
  if (!is_template(t)) return nullptr;
  // Siblings share one origin, so their centres compare directly. A slot with top 0 and height 20
  // has its centre at 10, and one with top 30 and height 10 at 35, so the second lies below. Equal
  // centres count as neither above nor below.
  const int32_t centre = slot->box.top + slot->box.height() / 2;
  for (ceq* c = t->child; c; c = c->next) {
    if (c == slot || (!is_box(c) && !is_multibox(c))) continue;
    const int32_t c_centre = c->box.top + c->box.height() / 2;
    if (above ? c_centre < centre : c_centre > centre) {
      return is_multibox(c) ? cell_box(c, above) : c;
    }
  }
  return nullptr;
}

}  // namespace

// A finished block selection holds the caret in place; one that is still being extended does not.
bool ceqn_editor::move_blocked() const { return block_sel && !extending; }

bool ceqn_editor::exit_left(ceq* node) {
  ceq* t = enclosing_template(node);
  if (!t || !is_box(t->parent)) return false;
  // The item before the template becomes the caret item; if there is none, null puts the caret at
  // the start of the parent box.
  set_caret(t->parent, t->prev);
  return true;
}

bool ceqn_editor::exit_right(ceq* node) {
  ceq* t = enclosing_template(node);
  if (!t || !is_box(t->parent)) return false;
  set_caret(t->parent, t);
  return true;
}

bool ceqn_editor::caret_to_end(ceq* box) {
  // Null fails this test as well, so callers pass on the result of a search without checking it.
  if (!is_box(box)) return false;
  set_caret(box, end_item(box));
  return true;
}

bool ceqn_editor::caret_to_start(ceq* box) {
  if (!is_box(box)) return false;
  set_caret(box, nullptr);
  return true;
}

bool ceqn_editor::move_left() {
  if (move_blocked() || !cur_box) return false;
  ceq* b = cur_box;
  ceq* i = cur_item;
  if (i) {
    if (!is_template(i)) {
      set_caret(b, i->prev);
      return true;
    }
    // Into the template: end of its first slot; a matrix by its last row.
    ceq* from = i->subtype == ceq_subtype_matrix ? last_sibling(i->child) : i->child;
    return caret_to_end(find_first_box(from));
  }
  ceq* p = b->parent;
  if (is_multibox(p)) {
    if (b->prev) return caret_to_end(b->prev);
    return exit_left(p);
  }
  if (is_rowbox(p)) {
    // The cells of a row box stand one above the other, so the neighbour to the left is the cell
    // with the same index in the previous row box. While extending, the caret leaves the whole
    // template instead.
    if (is_rowbox(p->prev) && !extending) {
      ceq* cell = cell_box(nth(p->prev->child, index_of(b)), true);
      return caret_to_end(cell);
    }
    return exit_left(p);
  }
  if (is_template(p) && is_box(p->parent)) {
    set_caret(p->parent, p->prev);
    return true;
  }
  return false;
}

bool ceqn_editor::move_right() {
  if (move_blocked() || !cur_box) return false;
  ceq* b = cur_box;
  // The node to the right of the caret, which is the first child when the caret stands at the
  // start.
  ceq* n = cur_item ? cur_item->next : b->child;
  if (n) {
    if (!is_template(n)) {
      set_caret(b, n);
      return true;
    }
    return caret_to_start(find_first_box(n->child));
  }
  ceq* p = b->parent;
  if (is_multibox(p)) {
    if (b->next) return caret_to_start(b->next);
    return p->parent ? exit_right(p) : false;
  }
  if (is_rowbox(p)) {
    if (is_rowbox(p->next) && !extending) {
      return caret_to_start(cell_box(nth(p->next->child, index_of(b)), false));
    }
    return exit_right(p);
  }
  if (is_template(p) && is_box(p->parent)) {
    set_caret(p->parent, p);
    return true;
  }
  return false;
}

// Passes over a template as one item, where move_left would enter it. At the start of a cell it
// leaves the template without visiting the neighbouring cells.
bool ceqn_editor::step_left() {
  if (move_blocked() || !cur_box) return false;
  if (cur_item) {
    set_caret(cur_box, cur_item->prev);
    return true;
  }
  ceq* p = cur_box->parent;
  if (!p) return false;
  if (is_multibox(p)) {
    if (cur_box->prev) return caret_to_end(cur_box->prev);
    if (!p->parent) return false;
  }
  return exit_left(cur_box);
}

bool ceqn_editor::step_right() {
  if (!cur_box) return false;
  ceq* n = cur_item ? cur_item->next : cur_box->child;
  if (n) {
    set_caret(cur_box, n);
    return true;
  }
  ceq* p = cur_box->parent;
  if (!p) return false;
  if (is_multibox(p)) {
    if (cur_box->next) return caret_to_start(cur_box->next);
    if (!p->parent) return false;
  }
  return exit_right(cur_box);
}

bool ceqn_editor::caret_by_x(ceq* box, int32_t x) {
  if (!is_box(box)) return false;
  myrect abs;
  myrect extent;
  get_absolute_rects(box, abs, extent);
  ceq* c = box->child;
  // x is absolute, like abs. With children covering 0 to 10, 10 to 20 and 20 to 30 in a box at 0,
  // x = 15 puts the caret after the second, x = 0 before the first, and x = 50 after the third.
  if (!c || abs.left + placed_box(c).left >= x) {
    set_caret(box, nullptr);
    return true;
  }
  while (c->next && abs.left + placed_box(c).right < x) c = c->next;
  set_caret(box, c);
  return true;
}

ceq* ceqn_editor::box_above_in_template(ceq* box) const { return slot_beside_in_template(box, true); }

ceq* ceqn_editor::box_below_in_template(ceq* box) const { return slot_beside_in_template(box, false); }

bool ceqn_editor::move_up(int32_t x) {
  if (move_blocked() || !cur_box) return false;
  ceq* b = cur_box;
  ceq* p = b->parent;
  if (is_multibox(p)) {
    if (b->prev) return caret_by_x(b->prev, x);
    if (extending) return go_left();
    ceq* g = p->parent;
    if (!g) return false;
    // Here the multi-line box is itself the cell, so the cell above is its previous sibling,
    // entered at its last line.
    if (is_rowbox(g)) return p->prev ? caret_by_x(cell_box(p->prev, true), x) : false;
    if (is_template(g)) {
      if (ceq* above = box_above_in_template(b)) return caret_to_start(above);
      return exit_left(g);
    }
    return go_left();
  }
  if (is_rowbox(p)) {
    if (b->prev && !extending) return caret_by_x(cell_box(b->prev, true), x);
    return exit_left(p);
  }
  if (is_template(p)) {
    // An extending selection does not jump to another slot of the template; it goes on to the
    // left.
    if (extending) return go_left();
    if (ceq* above = box_above_in_template(b)) return caret_to_start(above);
    return go_left();
  }
  // Without lines, cells or slots around it, the box is left by way of its start. The result of
  // move_left is ignored, so reaching the start already counts as a move.
  set_caret(b, nullptr);
  move_left();
  return true;
}

bool ceqn_editor::move_down(int32_t x) {
  if (move_blocked() || !cur_box) return false;
  ceq* b = cur_box;
  ceq* p = b->parent;
  if (is_multibox(p)) {
    if (b->next) return caret_by_x(b->next, x);
    if (extending) return go_right();
    ceq* g = p->parent;
    if (!g) return false;
    if (is_rowbox(g)) {
      if (p->next && !extending) return caret_by_x(cell_box(p->next, false), x);
      return exit_right(g);
    }
    if (is_template(g)) {
      if (ceq* below = box_below_in_template(b)) return caret_to_start(below);
      return exit_right(g);
    }
    return false;
  }
  if (is_rowbox(p)) {
    if (b->next && !extending) return caret_by_x(cell_box(b->next, false), x);
    return exit_right(p);
  }
  if (is_template(p)) {
    // Extending is treated like having no slot below, so both cases continue to the right.
    ceq* below = extending ? nullptr : box_below_in_template(b);
    if (!below) return go_right();
    return caret_to_start(below);
  }
  set_caret(b, end_item(b));
  move_right();
  return true;
}

bool ceqn_editor::move_to_top() {
  if (move_blocked() || !root) return false;
  // A root with several lines is not a caret box itself, so its first line is used, and its last
  // one in move_to_bottom.
  return caret_to_start(is_multibox(root) ? root->child : root);
}

bool ceqn_editor::move_to_bottom() {
  if (move_blocked() || !root) return false;
  return caret_to_end(is_multibox(root) ? last_sibling(root->child) : root);
}

bool ceqn_editor::move_to_box_start() { return caret_to_start(cur_box); }

bool ceqn_editor::move_to_box_end() { return caret_to_end(cur_box); }
