// Linking, accents and searches over the node tree.
#include "core/layout/tree_helpers.h"

#include <algorithm>
#include <climits>
#include <new>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_multibox.h"
#include "core/services/user_settings.h"

namespace {

// Changes the sibling, parent, child and accent links of the node tree and searches along them.
// The linking functions rewind the incoming list to its head, join its ends to the target and give
// its nodes the new parent. They leave a former parent's child pointer alone, so a list has to be
// detached from its old place first. The searches climb by parent or walk by next and child, and
// give null when nothing fits.
bool is_box_like(const ceq* n) {
  return n->kind == ceq_kind_box || n->kind == ceq_kind_multibox || n->kind == ceq_kind_rowbox;
}

// Templates whose first child is the lower box (fractions and the like).
bool lower_box_first(const ceq* t) {
  if (!t || t->kind != ceq_kind_template) return false;
  switch (t->subtype) {
    case 6: case 7: case 40: case 52: case 55: return true;
    default: return false;
  }
}

bool western() { return get_user_settings().Western != 0; }

}  // namespace

ceq* first_sibling(ceq* node) {
  if (!node) return nullptr;
  while (node->prev) node = node->prev;
  return node;
}

ceq* last_sibling(ceq* node) {
  if (!node) return nullptr;
  while (node->next) node = node->next;
  return node;
}

int32_t count_siblings(const ceq* node) {
  if (!node) return 0;
  while (node->prev) node = node->prev;
  int32_t n = 0;
  for (; node; node = node->next) ++n;
  return n;
}

// The previous child list is neither unlinked nor freed, so a caller that still needs it must hold
// it already. A null list leaves the parent empty.
void set_children(ceq* parent, ceq* list) {
  if (!parent) return;
  list = first_sibling(list);
  parent->child = list;
  for (ceq* n = list; n; n = n->next) n->parent = parent;
}

void append_siblings(ceq* node, ceq* list) {
  if (!node || !list) return;
  list = first_sibling(list);
  ceq* last = last_sibling(node);
  last->next = list;
  list->prev = last;
  for (ceq* n = list; n; n = n->next) n->parent = node->parent;
}

ceq* append_children(ceq* parent, ceq* tail, ceq* list) {
  if (!parent || !list) return tail;
  list = first_sibling(list);
  if (tail) {
    // Overwrites the link rather than splicing: a tail with nodes after it would lose them.
    tail->next = list;
  } else {
    parent->child = list;
  }
  list->prev = tail;
  ceq* last = list;
  for (ceq* n = list; n; n = n->next) {
    n->parent = parent;
    last = n;
  }
  return last;
}

void insert_after(ceq* node, ceq* list) {
  if (!node || !list) return;
  list = first_sibling(list);
  ceq* tail = last_sibling(list);
  ceq* after = node->next;
  node->next = list;
  list->prev = node;
  tail->next = after;
  if (after) after->prev = tail;
  // Stops at the old neighbour, because tail->next already leads into the siblings that follow,
  // whose parent is unchanged.
  for (ceq* n = list; n != after; n = n->next) n->parent = node->parent;
}

void insert_before(ceq* node, ceq* list) {
  if (!node || !list) return;
  list = first_sibling(list);
  ceq* tail = last_sibling(list);
  ceq* before = node->prev;
  tail->next = node;
  node->prev = tail;
  list->prev = before;
  if (before) {
    before->next = list;
  } else if (node->parent) {
    node->parent->child = list;
  }
  for (ceq* n = list; n != node; n = n->next) n->parent = node->parent;
}

void set_box_content(ceq* box, ceq* node) {
  if (!box || box->kind != ceq_kind_box || !node) return;
  if (node->kind == ceq_kind_box || node->kind == ceq_kind_multibox) {
    ceq* children = node->child;
    // Emptied first, so that deleting the wrapper does not take along the children that move into
    // the box.
    node->child = nullptr;
    for (ceq* c = children; c; c = c->next) c->parent = nullptr;
    unlink_node(node);
    delete_node_tree(node);
    set_children(box, children);
    return;
  }
  set_children(box, node);
}

ceq* wrap_box(ceq* box, int32_t a, int32_t b) {
  if (!box || box->kind != ceq_kind_box) return nullptr;
  ceq* multi = ceq::create(ceq_kind_multibox, 0, 0);
  if (!multi) return nullptr;
  auto* info = new (std::nothrow) cinfo_multibox;
  if (!info) {
    delete multi;
    return nullptr;
  }
  info->align = a;
  info->align_value = b;
  multi->info = info;
  multi->level = box->level;
  multi->parent = box->parent;
  multi->prev = box->prev;
  multi->next = box->next;
  if (box->prev) box->prev->next = multi;
  if (box->next) box->next->prev = multi;
  if (box->parent && box->parent->child == box) box->parent->child = multi;
  box->prev = box->next = nullptr;
  box->parent = multi;
  multi->child = box;
  return multi;
}

ceq* wrap_box_in_multibox(ceq* box) { return wrap_box(box, 0, 0); }

// An accent sits on two chains: next/prev within its position, and next_accent across positions in
// order of attachment. Attaching A at 2, B at 0 and C at 2 gives slot 2 as A, C, slot 0 as B, and
// the accents chain as A, B, C.
void add_char_accent(ceq* character, ceq* accent, int32_t position) {
  auto* ci = node_info_as<cinfo_char>(character);
  if (!ci || !accent || position < 0 || position >= cinfo_char::accent_slots) return;
  accent->next = nullptr;
  accent->next_accent = nullptr;
  if (ceq* slot = ci->accent_slot[position]) {
    ceq* last = last_sibling(slot);
    last->next = accent;
    accent->prev = last;
  } else {
    ci->accent_slot[position] = accent;
    accent->prev = nullptr;
  }
  accent->parent = character;
  if (!ci->accents) {
    ci->accents = accent;
  } else {
    ceq* a = ci->accents;
    while (a->next_accent) a = a->next_accent;
    a->next_accent = accent;
  }
}

// Follows next_accent to the end. That accent also ends its slot's list, since add_char_accent
// appends to both, so nothing after it needs relinking. The caller takes over the returned node.
ceq* remove_last_accent(ceq* character) {
  auto* ci = node_info_as<cinfo_char>(character);
  if (!ci || !ci->accents) return nullptr;
  ceq* before = nullptr;
  ceq* last = ci->accents;
  while (last->next_accent) {
    before = last;
    last = last->next_accent;
  }
  if (last->prev) {
    last->prev->next = nullptr;
  } else {
    for (ceq*& slot : ci->accent_slot) {
      if (slot == last) slot = nullptr;
    }
  }
  if (before) {
    before->next_accent = nullptr;
  } else {
    ci->accents = nullptr;
    for (ceq*& slot : ci->accent_slot) slot = nullptr;
  }
  last->prev = nullptr;
  last->parent = nullptr;
  return last;
}

// Sees only the chain, so a character's accents and accent_slot still hold the old pointers
// afterwards and must not be followed.
void delete_accent_chain(ceq* first_accent) {
  while (first_accent) {
    ceq* next = first_accent->next_accent;
    delete first_accent;
    first_accent = next;
  }
}

// The search starts at the node itself, so a template gives itself; pass its parent to get the one
// around it.
ceq* enclosing_template(ceq* node) {
  const int32_t kinds[] = {ceq_kind_template};
  return find_ancestor_of_kind(node, kinds, 1);
}

ceq* find_template_ancestor_in(ceq* node, const int32_t* subtypes, int32_t count) {
  for (; node; node = node->parent) {
    if (node->kind != ceq_kind_template) continue;
    if (std::find(subtypes, subtypes + count, node->subtype) != subtypes + count) return node;
  }
  return nullptr;
}

ceq* find_ancestor_of_kind(ceq* node, const int32_t* kinds, int32_t count) {
  for (; node; node = node->parent) {
    if (std::find(kinds, kinds + count, node->kind) != kinds + count) return node;
  }
  return nullptr;
}

bool is_script_template(const ceq* node) {
  return node && node->kind == ceq_kind_template && node->subtype >= 15 && node->subtype <= 20;
}

ceq* find_first_box(ceq* node) {
  while (node) {
    while (node && !is_box_like(node)) node = node->next;
    if (!node) return nullptr;
    if (node->kind == ceq_kind_box) break;
    // An empty container makes node null here and ends the search with null; boxes after the
    // container are not tried.
    node = node->child;  // a multi-line or row box: its first line or cell
  }
  // A template of subtype 6 holds lower, then upper: the walk stops at lower, and with Western on
  // upper is returned. A box inside a multibox has that as its parent, so it is not swapped.
  if (node && western() && lower_box_first(node->parent) && node->next &&
      node->next->kind == ceq_kind_box) {
    return node->next;
  }
  return node;
}

ceq* find_last_box(ceq* node) {
  while (node) {
    ceq* last = nullptr;
    for (ceq* n = node; n; n = n->next) {
      if (is_box_like(n)) last = n;
    }
    if (!last) return nullptr;
    if (last->kind == ceq_kind_box) {
      node = last;
      break;
    }
    node = last->child;
  }
  // Mirror of the swap in find_first_box: the walk ends at upper, and lower, its prev, is
  // returned.
  if (node && western() && lower_box_first(node->parent) && node->prev &&
      node->prev->kind == ceq_kind_box) {
    return node->prev;
  }
  return node;
}

namespace {

// INT32_MIN when no box of the level is found.
int32_t scan_baselines(const ceq* list, int32_t level) {
  int32_t best = INT32_MIN;
  for (const ceq* n = list; n; n = n->next) {
    if (n->kind == ceq_kind_box) {
      // Skips the subtree as well: a box of the wanted level nested in a box of another level is
      // not counted.
      if (n->level != level) continue;
      best = std::max(best, n->box.top + n->baseline);
    }
    const bool enter = n->kind == ceq_kind_box || n->kind == ceq_kind_multibox ||
                       n->kind == ceq_kind_rowbox || n->kind == ceq_kind_template ||
                       n->kind == ceq_kind_largeop;
    if (!enter || !n->child) continue;
    const int32_t inner = scan_baselines(n->child, level);
    // inner is relative to n, so n's top is added: a multibox at top 10 whose line has top 5 and
    // baseline 20 gives 25 inside and 35 here. The sentinel is tested first, as adding a negative
    // top to it would overflow.
    if (inner != INT32_MIN) best = std::max(best, n->box.top + inner);
  }
  return best;
}

}  // namespace

int32_t max_baseline_at_level(const ceq* list, int32_t level) {
  const int32_t best = scan_baselines(list, level);
  return best == INT32_MIN ? 0 : best;
}

float get_fence_glyph_height(const ceqn& doc, const ceq* node) {
  if (!node || node->kind != ceq_kind_template || doc.zoom == 0) return 0.0f;
  int32_t index = -1;
  // The measured child, counted from 0: the second for subtypes 0 to 2, the third for 5.
  if (node->subtype >= 0 && node->subtype <= 2) index = 1;
  if (node->subtype == 5) index = 2;
  if (index < 0) return 0.0f;
  const ceq* c = node->child;
  for (int32_t i = 0; c && i < index; ++i) c = c->next;
  if (!c) return 0.0f;
  // Scales back to 100 % zoom: a height of 48 at zoom 200 gives 24.
  return static_cast<float>(c->extent.height()) * 100.0f / static_cast<float>(doc.zoom);
}
