// Tab and Shift+Tab: from slot to slot of the templates around the caret.
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "editor/sibling_search.h"

namespace {

// The kind tests accept null, so links such as row->next or b->parent can be tested without a
// check first.
bool is_box(const ceq* n) { return n && n->kind == ceq_kind_box; }
bool is_multibox(const ceq* n) { return n && n->kind == ceq_kind_multibox; }
bool is_rowbox(const ceq* n) { return n && n->kind == ceq_kind_rowbox; }

ceq* end_item(const ceq* box) { return box ? last_sibling(box->child) : nullptr; }

// A cell as a slot: a multi-line cell gives its first or last line.
ceq* cell_slot(ceq* cell, bool last_line) {
  if (is_multibox(cell)) return last_line ? find_last_box(cell->child) : find_first_box(cell->child);
  return cell;
}

// The first cell of the row box after `row`, or the last cell of the one before.
ceq* next_row_first_cell(const ceq* row) {
  // Null when no row box follows, which tells find_next_slot to leave the matrix.
  return row && is_rowbox(row->next) ? cell_slot(row->next->child, false) : nullptr;
}
ceq* previous_row_last_cell(const ceq* row) {
  return row && is_rowbox(row->prev) ? cell_slot(last_sibling(row->prev->child), true) : nullptr;
}

// A caret item is the node the caret stands after, and null means the start of the box. With x, T,
// y in a box, leaving T to the right gives item T, and leaving it to the left gives item x. Fails
// when no template encloses the node or the template does not sit in a box.
bool exit_template(ceq* node, bool to_right, ceq*& out_box, ceq*& out_item) {
  ceq* t = enclosing_template(node);
  if (!t || !is_box(t->parent)) return false;
  out_box = t->parent;
  out_item = to_right ? t : t->prev;
  return true;
}

// Sets both outputs and answers true, so a search can return its result in one statement; a null
// box leaves the outputs alone.
bool target(ceq* box, ceq* item, ceq*& out_box, ceq*& out_item) {
  if (!box) return false;
  out_box = box;
  out_item = item;
  return true;
}

// Fraction-like templates whose lower box comes first.
bool western_template(const ceq* t) {
  if (!t || t->kind != ceq_kind_template) return false;
  switch (t->subtype) {
    case 6: case 7: case 40: case 52: case 55: return true;
    default: return false;
  }
}

// The bar or arrow glyph that closes such a template.
bool is_bar(const ceq* n) {
  if (!n) return false;
  switch (n->subtype) {
    case 23: case 29: case 30: case 31: case 35: return true;
    default: return n->subtype >= 45 && n->subtype <= 50;
  }
}

}  // namespace

// With `n`, looks for a template from that node on inside `b`, and falls back to the end of `b`.
// Without it, searches outwards: next sibling box, next cell, first cell of the next row, then the
// place after the enclosing template. `start` is only checked for null.
bool ceqn_editor::find_next_slot(ceq* start, ceq* b, ceq* n, ceq*& out_box, ceq*& out_item) {
  out_box = out_item = nullptr;
  if (!start || !b) return false;
  if (n) {
    if (ceq* t = find_template_forward(n)) {
      ceq* slot = find_first_box(t->child);
      return is_box(slot) && target(slot, nullptr, out_box, out_item);
    }
    // No template follows: the end of the box.
    return target(b, last_sibling(n), out_box, out_item);
  }
  if (b == root) return target(b, end_item(b), out_box, out_item);
  if (ceq* s = find_box_forward(b->next)) return target(s, nullptr, out_box, out_item);
  ceq* p = b->parent;
  // A multi-line box without a parent holds the lines of the equation. No box follows here, so the
  // search wraps to the start of the first line.
  if (is_multibox(p) && !p->parent) return target(p->child, nullptr, out_box, out_item);
  // Here `b` is one line of a multi-line cell, so the neighbouring cell is found from the cell
  // `p`, not from `b`.
  if (is_multibox(p) && is_rowbox(p->parent)) {
    ceq* cell = p->next ? cell_slot(p->next, false) : next_row_first_cell(p->parent);
    if (cell) return target(cell, nullptr, out_box, out_item);
    return exit_template(p, true, out_box, out_item);
  }
  if (is_rowbox(p)) {
    ceq* cell = b->next ? cell_slot(b->next, false) : next_row_first_cell(p);
    if (cell) return target(cell, nullptr, out_box, out_item);
  }
  return exit_template(b, true, out_box, out_item);
}

// Mirror of find_next_slot: slots are entered at their end, and a box is left only after its start
// has been a stop. `n` is the item before the caret, null at the start of the box.
bool ceqn_editor::find_previous_slot(ceq* start, ceq* b, ceq* n, ceq*& out_box, ceq*& out_item) {
  out_box = out_item = nullptr;
  if (!start || !b) return false;
  if (ceq* t = find_template_backward(n)) {
    ceq* slot = find_last_box(t->child);
    return is_box(slot) && target(slot, end_item(slot), out_box, out_item);
  }
  if (n) return target(b, nullptr, out_box, out_item);
  if (b == root) return target(b, end_item(b), out_box, out_item);
  if (ceq* s = find_box_backward(b->prev)) return target(s, end_item(s), out_box, out_item);
  ceq* p = b->parent;
  ceq* cell = nullptr;
  if (is_multibox(p) && !p->parent) {
    cell = last_sibling(p->child);
  } else if (is_multibox(p) && is_rowbox(p->parent)) {
    cell = p->prev ? cell_slot(p->prev, true) : previous_row_last_cell(p->parent);
    if (!cell) return exit_template(p, false, out_box, out_item);
  } else if (is_rowbox(p)) {
    cell = previous_row_last_cell(p);
  }
  if (cell) return target(cell, end_item(cell), out_box, out_item);
  return exit_template(b, false, out_box, out_item);
}

// A run lasts while the same key (1 for Tab, 2 for Shift+Tab) is pressed within the same enclosing
// template; otherwise the current box becomes the new start. Outside all templates the root stands
// in for one.
void ceqn_editor::start_tab_run(int32_t key) {
  ceq* t0 = enclosing_template(cur_box);
  if (!t0) t0 = root;
  if (last_nav_key != key || t0 != tab_start_template) {
    tab_start_template = t0;
    tab_start_box = cur_box;
  }
  last_nav_key = key;
}

bool ceqn_editor::tab() {
  if (!cur_box) return false;
  start_tab_run(1);
  ceq* b = cur_box;
  ceq* i = cur_item;
  ceq* p = b->parent;
  ceq* box = nullptr;
  ceq* item = nullptr;
  bool found = false;
  // Looked up only with the caret at the start of the box; with an item before it, the search
  // starts from i->next instead.
  ceq* following = i ? nullptr : (b->child ? find_template_forward(b->child) : nullptr);
  if (i && !i->next && b == root) {
    found = target(b, nullptr, box, item);  // wrap to the start of the equation
  } else if (!i && b->child && !following) {
    found = target(b, end_item(b), box, item);
  } else if (get_user_settings().Western != 0 && western_template(p)) {
    ceq* s = b->next;
    // True for the box that stands just before the closing glyph, or for the last child of subtype
    // 52. `p` cannot be null, since western_template has accepted it.
    const bool bar = (s && is_bar(s)) || (p->subtype == 52 && !s);
    if (i) {
      // With children A, B, bar the order is B, then A, then out: at the end of B, `s` is the bar
      // and the caret goes to the start of A; at the end of A, `s` is B and the search goes on
      // behind B.
      found = bar ? target(b->prev, nullptr, box, item) : find_next_slot(tab_start_box, s, nullptr, box, item);
    } else if (b->child) {
      if (bar) {
        found = (p->subtype == 52 && !s) ? find_previous_slot(tab_start_box, b, nullptr, box, item)
                                         : find_previous_slot(tab_start_box, b->prev, following, box, item);
      } else {
        found = find_next_slot(tab_start_box, s, following, box, item);
      }
    } else {
      found = bar ? find_previous_slot(tab_start_box, b, nullptr, box, item)
                  : find_next_slot(tab_start_box, s, nullptr, box, item);
    }
  } else if (i) {
    found = find_next_slot(tab_start_box, b, i->next, box, item);
  } else {
    // A box with content has a following template here, since the other case was taken above; an
    // empty box passes null and is left at once.
    found = find_next_slot(tab_start_box, b, b->child ? following : nullptr, box, item);
  }
  return settle_tab_target(found, box, item);
}

bool ceqn_editor::backtab() {
  if (!cur_box) return false;
  start_tab_run(2);
  ceq* box = nullptr;
  ceq* item = nullptr;
  const bool found = find_previous_slot(tab_start_box, cur_box, cur_item, box, item);
  return settle_tab_target(found, box, item);
}

// Last step of both keys. A multi-line target is replaced by the start of its first line, and the
// item is dropped because it does not belong to that line. Any other kind that is not a box leaves
// the caret where it was.
bool ceqn_editor::settle_tab_target(bool found, ceq* box, ceq* item) {
  if (!found) return false;
  if (is_multibox(box)) {
    box = box->child;
    item = nullptr;
  }
  if (!is_box(box)) return false;
  set_caret(box, item);
  return true;
}
