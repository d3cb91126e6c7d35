#include "core/model/ceq_tree.h"

#include <typeinfo>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

// The node's record when it is of class T (the record classes are final).
template <class T>
T* record_of(ceq* node) {
  return node->info && typeid(*node->info) == typeid(T) ? static_cast<T*>(node->info) : nullptr;
}

// Deletes what a node owns besides its children: matrix separator glyphs,
// a character's accents, a phantom's content.
void delete_owned_extras(ceq* node) {
  switch (node->kind) {
    case ceq_kind_template: {
      auto* m = node->subtype == ceq_subtype_matrix ? record_of<cinfo_matrix>(node) : nullptr;
      if (!m) break;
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
      break;
    }
    case ceq_kind_char: {
      auto* c = record_of<cinfo_char>(node);
      if (!c) break;
      for (ceq* a = c->accents; a;) {
        ceq* next = a->next_accent;
        delete a;
        a = next;
      }
      c->accents = nullptr;
      for (ceq*& slot : c->accent_slot) slot = nullptr;
      break;
    }
    case ceq_kind_vphantom:
    case ceq_kind_hphantom: {
      auto* p = record_of<cinfo_phantom>(node);
      if (!p) break;
      ceq* content = p->content;
      p->content = nullptr;
      delete_node_tree(content);
      break;
    }
    default: break;
  }
}

}  // namespace

void delete_node_tree(ceq* node) {
  if (!node) return;
  for (ceq* c = node->child; c;) {
    ceq* next = c->next;
    delete_node_tree(c);
    c = next;
  }
  node->child = nullptr;
  delete_owned_extras(node);
  delete node;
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
