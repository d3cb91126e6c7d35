// Selection helpers: copy of the selected nodes, their order, and the size
// levels of nodes moved into a new container.
#include "core/layout/auto_styles.h"
#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_multibox.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_copy.h"

namespace {

// Turns the selection's two ends into ordered nodes, copies those nodes, moves a copy into a box,
// and resets size levels after nodes change container. An end is a box plus an item the caret
// stands after; a null item means the start of the box. Sibling position decides which end comes
// first, so the direction of selecting does not matter. copy_selection() fills a selection_copy
// that owns its clones, and insert_selection_copy() takes them over and clears those links.
int32_t position_in_parent(const ceq* n) {
  int32_t k = 0;
  for (const ceq* p = n ? n->prev : nullptr; p; p = p->prev) ++k;
  return k;
}

// Appends `node` to the child list of `parent`.
void append_child(ceq* parent, ceq* node) {
  node->parent = parent;
  node->next = nullptr;
  ceq* last = last_sibling(parent->child);
  if (last) {
    last->next = node;
    node->prev = last;
  } else {
    parent->child = node;
    node->prev = nullptr;
  }
}

// Inserts at the front, so a caller walking its source backwards ends up with the children in
// source order.
void prepend_child(ceq* parent, ceq* node) {
  node->parent = parent;
  node->prev = nullptr;
  node->next = parent->child;
  if (parent->child) parent->child->prev = node;
  parent->child = node;
}

}  // namespace

// `before` is the item just ahead of the selection and is not part of it; `last` is the final
// selected item. Among items a b c, ends at c and a give before = a and last = c, so b and c are
// selected. A null `before` means from the first child.
bool ceqn_editor::get_ordered_selection(ceq*& first_box, ceq*& last_box, ceq*& before, ceq*& last) const {
  first_box = last_box = before = last = nullptr;
  if (!sel_start_box || !sel_end_box) return false;
  if (sel_start_box->kind == ceq_kind_multibox) {
    first_box = sel_start_box->child;
    last_box = last_sibling(sel_start_box->child);
    last = last_box ? last_sibling(last_box->child) : nullptr;
    return first_box != nullptr;
  }
  if (sel_start_box != sel_end_box) {
    // Positions count siblings, so this comparison has meaning only when both lines share a
    // parent.
    const bool start_first = position_in_parent(sel_start_box) <= position_in_parent(sel_end_box);
    first_box = start_first ? sel_start_box : sel_end_box;
    last_box = start_first ? sel_end_box : sel_start_box;
    before = start_first ? sel_start_item : sel_end_item;
    last = start_first ? sel_end_item : sel_start_item;
    return true;
  }
  first_box = last_box = sel_start_box;
  if (!sel_start_item && !sel_end_item) {
    last = last_sibling(sel_start_box->child);
  } else if (!sel_end_item || !sel_start_item) {
    // The null end stands before the first child, so it comes first and the other item is `last`;
    // `before` stays null.
    last = sel_start_item ? sel_start_item : sel_end_item;
  } else if (position_in_parent(sel_start_item) <= position_in_parent(sel_end_item)) {
    before = sel_start_item;
    last = sel_end_item;
  } else {
    before = sel_end_item;
    last = sel_start_item;
  }
  return true;
}

// Empties `out` first, so it never mixes an old copy with a new one. Every failed clone or shell
// goes through failed(), which frees the partial copy; the source tree is not changed either way.
bool ceqn_editor::copy_selection(selection_copy& out) {
  out.free_copy();
  out.clear_links();
  if (!block_sel || !sel_start_box || !sel_end_box) return false;
  auto failed = [&out]() {
    out.free_copy();
    out.clear_links();
    return false;
  };
  if (is_object_selection()) {
    out.kind = selection_copy_object;
    out.first_item = out.last_item = cur_item;
    out.copied_head = out.copied_tail = clone_node(cur_item);
    return out.copied_head ? true : failed();
  }
  if (sel_start_box->kind == ceq_kind_multibox) {
    out.kind = selection_copy_multibox;
    out.first_box = out.last_box = sel_start_box;
    out.copy = out.copy_end = clone_node(sel_start_box);
    return out.copy ? true : failed();
  }
  // A shell box with the line's own fields and record, no children.
  auto shell_of = [this](const ceq* line) -> ceq* {
    ceq* b = ceq::create(ceq_kind_box, line->subtype, 0);
    if (b && !copy_node_fields(line, b)) {
      delete_node_tree(b);
      return nullptr;
    }
    return b;
  };
  if (sel_start_box != sel_end_box) {
    if (sel_start_box->parent != sel_end_box->parent) return false;
    const bool start_upper = sel_start_box->box.top <= sel_end_box->box.top;
    ceq* upper = start_upper ? sel_start_box : sel_end_box;
    ceq* lower = start_upper ? sel_end_box : sel_start_box;
    ceq* upper_item = start_upper ? sel_start_item : sel_end_item;
    ceq* lower_item = start_upper ? sel_end_item : sel_start_item;
    // Sibling order has the last word over the vertical comparison, because the loops below walk
    // `next` from upper and would miss lower if the two were reversed.
    if (position_in_parent(upper) > position_in_parent(lower)) std::swap(upper, lower), std::swap(upper_item, lower_item);
    out.kind = selection_copy_lines;
    out.first_box = upper;
    out.last_box = lower;
    out.first_item = upper_item ? upper_item->next : upper->child;
    out.last_item = lower_item;
    out.copy = shell_of(upper);
    if (!out.copy) return failed();
    out.copy_end = out.copy;  // the chain is freed from copy to copy_end
    for (ceq* n = out.first_item; n; n = n->next) {
      ceq* c = clone_node(n);
      if (!c) return failed();
      append_child(out.copy, c);
      if (!out.copied_head) out.copied_head = c;
    }
    // Lines strictly between the two ends are cloned whole; copy_end moves along with each one so
    // that a later failure frees them too.
    for (ceq* l = upper->next; l && l != lower; l = l->next) {
      ceq* c = clone_node(l);
      if (!c) return failed();
      insert_after(out.copy_end, c);
      out.copy_end = c;
    }
    ceq* end_shell = shell_of(lower);
    if (!end_shell) return failed();
    insert_after(out.copy_end, end_shell);
    out.copy_end = end_shell;
    // Walks back from the lower end to the line's start. The first clone made is therefore the
    // last item, which becomes copied_tail. With a null lower_item the shell stays empty.
    for (ceq* n = lower_item; n; n = n->prev) {
      ceq* c = clone_node(n);
      if (!c) return failed();
      prepend_child(end_shell, c);
      if (!out.copied_tail) out.copied_tail = c;
    }
    return true;
  }
  ceq* box = sel_start_box;
  if (!sel_start_item && !sel_end_item) {
    if (!box->child) return false;
    out.kind = selection_copy_box;
    out.first_box = out.last_box = box;
    out.copy = out.copy_end = clone_node(box);
    return out.copy ? true : failed();
  }
  // Both ends at the same item enclose nothing, so there is no copy to make.
  if (sel_start_item == sel_end_item) return false;
  ceq* fb = nullptr;
  ceq* lb = nullptr;
  ceq* before = nullptr;
  ceq* last = nullptr;
  get_ordered_selection(fb, lb, before, last);
  out.kind = selection_copy_range;
  out.first_box = out.last_box = box;
  out.first_item = before ? before->next : box->child;
  out.last_item = last;
  out.copy = out.copy_end = shell_of(box);
  if (!out.copy) return failed();
  // For items a b c d with ends at a and c, before is a: the loop clones b and c, then stops at
  // last.
  for (ceq* n = out.first_item; n; n = n->next) {
    ceq* c = clone_node(n);
    if (!c) return failed();
    append_child(out.copy, c);
    if (!out.copied_head) out.copied_head = c;
    out.copied_tail = c;
    if (n == last) break;
  }
  return true;
}

void ceqn_editor::free_selection_copy(selection_copy& copy) { copy.free_copy(); }

// On success the box owns the nodes and the copy links are null, so freeing the selection_copy
// later cannot delete them. Each refusal comes before any change, leaving the box and the copy as
// they were. Multi-line copies need an empty box because they turn it into a multibox.
bool insert_selection_copy(ceq* box, selection_copy& c) {
  if (!box) return false;
  auto to_multibox = [box]() {
    delete box->info;
    box->info = new cinfo_multibox();
    box->kind = ceq_kind_multibox;
  };
  auto take_children = [box](ceq* from) {
    ceq* list = from->child;
    // The list is cut from its old shell first; otherwise delete_node_tree() on that shell would
    // delete the nodes just moved.
    from->child = nullptr;
    for (ceq* n = list; n; n = n->next) n->parent = nullptr;
    if (box->child) {
      append_siblings(last_sibling(box->child), list);
      for (ceq* n = list; n; n = n->next) n->parent = box;
    } else {
      set_children(box, list);
    }
  };
  switch (c.kind) {
    case selection_copy_multibox: {
      if (box->child || !c.copy) return false;
      to_multibox();
      take_children(c.copy);
      delete_node_tree(c.copy);
      break;
    }
    case selection_copy_box:
    case selection_copy_range:
      if (!c.copy) return false;
      take_children(c.copy);
      delete_node_tree(c.copy);
      break;
    case selection_copy_lines: {
      if (box->child || !c.copy) return false;
      to_multibox();
      ceq* first = c.copy;
      for (ceq* l = first; l; l = l->next) l->kind = ceq_kind_box;
      set_children(box, first);
      break;
    }
    case selection_copy_object: {
      if (!c.copied_head) return false;
      // A copied object has no shell around it, so the node itself is linked in.
      ceq* n = c.copied_head;
      n->parent = nullptr;
      if (box->child) {
        append_siblings(last_sibling(box->child), n);
        n->parent = box;
      } else {
        set_children(box, n);
      }
      break;
    }
    default: return false;
  }
  // The nodes now belong to the box.
  c.copy = c.copy_end = c.copied_head = c.copied_tail = nullptr;
  return true;
}

// Gives the selected nodes the level of the container they now sit in: an object takes it from the
// box above its holder, a whole box from its parent, a range from its box, and several lines from
// their common parent. Without a container the level is 0.
void ceqn_editor::normalize_selection() {
  if (!block_sel || !sel_start_box) return;
  ceq* affected = nullptr;
  ceq* first = nullptr;
  if (is_object_selection()) {
    ceq* holder = cur_item->parent;
    ceq* box = holder ? holder->parent : nullptr;
    set_size_level(cur_item, box ? box->get_size_level() : 0);
    affected = box ? box : holder;
    first = cur_item;
  } else if (sel_start_box->kind == ceq_kind_multibox || (sel_start_box == sel_end_box && !sel_start_item && !sel_end_item)) {
    ceq* p = sel_start_box->parent;
    set_size_level(sel_start_box, p ? p->get_size_level() : 0);
    affected = sel_start_box;
    first = sel_start_box->child ? sel_start_box->child : sel_start_box;
  } else {
    ceq* fb = nullptr;
    ceq* lb = nullptr;
    ceq* before = nullptr;
    ceq* last = nullptr;
    if (!get_ordered_selection(fb, lb, before, last)) return;
    const bool lines = fb != lb;
    affected = lines ? fb->parent : fb;
    const int32_t level = affected ? affected->get_size_level() : 0;
    first = before ? before->next : fb->child;
    for (ceq* line = fb; line; line = line == lb ? nullptr : line->next) {
      ceq* from = line == fb ? (before ? before->next : line->child) : line->child;
      ceq* to = line == lb ? last : nullptr;
      // A null `last` on the lower line means the selection ends at that line's start. Without
      // this skip, the null `to` would never match and the whole line would be changed.
      if (line == lb && lines && !last) continue;
      for (ceq* n = from; n; n = n->next) {
        set_size_level(n, level);
        if (n == to) break;
      }
    }
  }
  if (!affected) return;
  // The old marks go first, then styles are applied line by line for a multibox, and only then are
  // the ancestors invalidated.
  mark_subtree(affected, ceq_flag_laid_out | ceq_flag_drawn, false);
  if (affected->kind == ceq_kind_multibox) {
    for (ceq* l = affected->child; l; l = l->next) apply_auto_styles(l);
  } else if (affected->kind == ceq_kind_box) {
    apply_auto_styles(affected);
  }
  // `first` is null when the selection begins after the last item of its first line; the container
  // then serves as the starting point.
  invalidate_upwards(first ? first : affected);
}
