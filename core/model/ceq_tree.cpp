#include "core/model/ceq_tree.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"
#include "core/model/node_info_cast.h"

namespace {

// The node's record when it is of class T (the record classes are final).
template <class T>
T* record_of(ceq* node) {
  return node->info && typeid(*node->info) == typeid(T) ? static_cast<T*>(node->info) : nullptr;
}

// A character's accents and its record. The record goes now, through its own
// class: the node's destructor then has no virtual call to make.
[[gnu::always_inline]] inline void delete_char_extras(ceq* node) {
  auto* c = record_of<cinfo_char>(node);
  if (!c) return;
  for (ceq* a = c->accents; a;) {
    ceq* next = a->next_accent;
    delete a;
    a = next;
  }
  node->info = nullptr;
  delete c;
}

// Matrix separator glyphs and a phantom's content: rare, kept out of the
// loop over a row's characters.
[[gnu::noinline]] void delete_template_and_phantom_extras(ceq* node) {
  if (node->kind == ceq_kind_template) {
    auto* m = node->subtype == ceq_subtype_matrix ? record_of<cinfo_matrix>(node) : nullptr;
    if (!m) return;
    // Every record is visited (not only rows - 1 / columns - 1): a glyph
    // left in a record beyond the current counts is still owned here.
    for (cmatrix_line& line : m->row_line) {
      delete_node_tree(line.glyph);
      line.glyph = nullptr;
    }
    for (cmatrix_line& line : m->column_line) {
      delete_node_tree(line.glyph);
      line.glyph = nullptr;
    }
    return;
  }
  auto* p = record_of<cinfo_phantom>(node);
  if (!p) return;
  ceq* content = p->content;
  p->content = nullptr;
  delete_node_tree(content);
}

// Deletes a node without its children, with what it owns besides them: a
// character's accents, matrix separator glyphs, a phantom's content. Other
// kinds own nothing more than their record, which the destructor deletes.
// Inlined into the loop over a row: as a call of its own, saving and
// restoring registers cost as much as the work.
[[gnu::always_inline]] inline void delete_one_node(ceq* node) {
  switch (node->kind) {
    case ceq_kind_char: delete_char_extras(node); break;
    case ceq_kind_template:
    case ceq_kind_vphantom:
    case ceq_kind_hphantom: delete_template_and_phantom_extras(node); break;
    default: break;
  }
  delete node;
}

}  // namespace

// Not inlined into itself: unrolled recursion left the per-node work in calls.
[[gnu::noinline]] void delete_node_tree(ceq* node) {
  if (!node) return;
  for (ceq* c = node->child; c;) {
    ceq* next = c->next;
    // Most of a tree (characters) has no children: no recursive call.
    if (c->child) {
      delete_node_tree(c);
    } else {
      delete_one_node(c);
    }
    c = next;
  }
  node->child = nullptr;
  delete_one_node(node);
}

void unlink_node(ceq* node) {
  if (!node) return;
  if (node->parent && node->parent->child == node) node->parent->child = node->next;
  if (node->prev) node->prev->next = node->next;
  if (node->next) node->next->prev = node->prev;
  node->parent = nullptr;
  node->prev = nullptr;
  node->next = nullptr;
}

ceq* unwrap_node(ceq* node) {
  if (!node) return nullptr;
  unlink_node(node);
  ceq* first = node->child;
  node->child = nullptr;
  for (ceq* c = first; c; c = c->next) c->parent = nullptr;
  delete_node_tree(node);
  return first;
}

void remove_node_tree(ceq* node) {
  if (!node) return;
  unlink_node(node);
  delete_node_tree(node);
}

ceq* find_template_ancestor(ceq* node, int32_t subtype) {
  for (ceq* n = node; n; n = n->parent) {
    if (n->kind == ceq_kind_template && n->subtype == subtype) return n;
  }
  return nullptr;
}

namespace {

// Visits every node of the tree with its level, without recursion. What is
// left to walk is kept as the next sibling of each level on the way down (not
// every child of a node at once), so the list stays as short as the tree is
// deep however long its rows: a walk after each keystroke allocates next to nothing.
template <class Visit>
void walk_levels(const ceq* node, Visit visit) {
  struct pending {
    const ceq* node;
    int32_t level;
    bool with_siblings;  // the node's following siblings are walked after it
  };
  std::vector<pending> todo;
  todo.reserve(64);
  if (node) todo.push_back({node, 1, false});
  while (!todo.empty()) {
    const pending p = todo.back();
    todo.pop_back();
    const ceq* n = p.node;
    visit(n, p.level);
    if (p.with_siblings && n->next) todo.push_back({n->next, p.level, true});
    if (n->child) todo.push_back({n->child, p.level + 1, true});
    // Only phantoms hold content outside their children.
    if (n->kind != ceq_kind_vphantom && n->kind != ceq_kind_hphantom) continue;
    if (const cinfo_phantom* ph = node_info_as<cinfo_phantom>(n); ph && ph->content) {
      todo.push_back({ph->content, p.level + 1, false});
    }
  }
}

}  // namespace

int32_t nesting_depth(const ceq* node, bool room_in_boxes) {
  int32_t deepest = 0;
  walk_levels(node, [&](const ceq* n, int32_t level) {
    deepest = std::max(deepest, level + (room_in_boxes && n->kind == ceq_kind_box ? 1 : 0));
  });
  return deepest;
}

int64_t count_tree_nodes(const ceq* node) {
  int64_t count = 0;
  walk_levels(node, [&count](const ceq*, int32_t) { ++count; });
  return count;
}
