// Deep copy of nodes: fields, info records, accents, phantom content, matrix
// line glyphs and children.
#include <memory>

#include "core/layout/node_info.h"
#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "core/model/cinfo_phantom.h"
#include "core/model/cinfo_stretch.h"
#include "editor/ceqn_editor.h"

namespace {

// Template subtypes that always carry an alignment record.
bool template_has_align(int32_t subtype) {
  // Both ends of each range are included: 15 and 20 qualify, 14 and 21 do not.
  return (subtype >= 0 && subtype <= 2) || subtype == 5 || subtype == 11 || subtype == 12 ||
         (subtype >= 15 && subtype <= 20) || (subtype >= 30 && subtype <= 39) || subtype == 61 ||
         subtype == 62;
}

// For records that copy_from can copy whole. The character, phantom, matrix and accent records are
// built by hand in copy_info instead.
template <class T>
std::unique_ptr<ceq_info> copy_of(const T* src) {
  auto r = std::make_unique<T>();
  r->copy_from(src);
  return r;
}

// A new record for the copy of `source`. Node links inside records (accents,
// phantom content, matrix glyphs) are left empty: clone_node fills them.
std::unique_ptr<ceq_info> copy_info(const ceq* source) {
  const ceq_info* info = source->info;
  if (auto* m = dynamic_cast<const cinfo_matrix*>(info)) {
    auto r = std::make_unique<cinfo_matrix>();
    r->rows = m->rows;
    r->columns = m->columns;
    // Alignment and the header flags travel with the copy too.
    r->column_value = m->column_value;
    r->column_align = m->column_align;
    r->flag_1 = m->flag_1;
    r->flag_2 = m->flag_2;
    // Only the extent of each line is taken. Copying the glyph pointer as well would leave two
    // trees holding the same node.
    for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
      r->row_line[i].from = m->row_line[i].from;
      r->row_line[i].to = m->row_line[i].to;
      r->column_line[i].from = m->column_line[i].from;
      r->column_line[i].to = m->column_line[i].to;
    }
    return r;
  }
  // Chosen by kind and not by record: a copied character gets a cinfo_char even when the source
  // has none, and function_index then keeps its default.
  if (source->kind == ceq_kind_char) {
    auto r = std::make_unique<cinfo_char>();
    if (auto* c = dynamic_cast<const cinfo_char*>(info)) r->function_index = c->function_index;
    return r;
  }
  if (source->kind == ceq_kind_vphantom || source->kind == ceq_kind_hphantom) {
    return std::make_unique<cinfo_phantom>();
  }
  if (auto* p = dynamic_cast<const cinfo_box*>(info)) return copy_of(p);
  if (auto* p = dynamic_cast<const cinfo_multibox*>(info)) return copy_of(p);
  if (auto* p = dynamic_cast<const cinfo_align*>(info)) return copy_of(p);
  if (auto* p = dynamic_cast<const cinfo_boxstyle*>(info)) return copy_of(p);
  if (auto* p = dynamic_cast<const cinfo_stretch*>(info)) return copy_of(p);
  if (auto* p = dynamic_cast<const cinfo_largeop*>(info)) return copy_of(p);
  if (auto* p = dynamic_cast<const cinfo_accent*>(info)) {
    auto r = std::make_unique<cinfo_accent>();
    r->accent_type = p->accent_type;
    return r;
  }
  // Here the copy can end up with a record although the source has none; the new one holds default
  // values.
  if (!info && source->kind == ceq_kind_template && template_has_align(source->subtype)) {
    return std::make_unique<cinfo_align>();
  }
  return nullptr;
}

// Position slot (0..4) whose accent list holds the accent; -1 when none.
int32_t accent_position(const cinfo_char* ci, const ceq* accent) {
  for (int32_t i = 0; i < cinfo_char::accent_slots; ++i) {
    // Slot lists are linked through next, while the list of all accents runs through next_accent,
    // so one accent sits in two chains.
    for (const ceq* a = ci->accent_slot[i]; a; a = a->next) {
      if (a == accent) return i;
    }
  }
  return -1;
}

}  // namespace

// Parent, sibling and child links are not touched, so the target keeps its place in its own tree.
bool ceqn_editor::copy_node_fields(const ceq* source, ceq* target) {
  if (!source || !target) return false;
  target->kind = source->kind;
  target->subtype = source->subtype;
  target->style = source->style;
  // Takes the level that get_size_level reports and not the raw field, so the copy stores that
  // result as its own level.
  target->level = source->get_size_level();
  target->spacing_class = source->spacing_class;
  target->color = source->color;
  target->frame_color = source->frame_color;
  target->value = source->value;
  // Where it stands, with what its row's kept tail still owes it.
  target->box = placed_box(source);
  target->drawn_box = source->drawn_box;
  target->extent = source->extent;
  target->nudge = source->nudge;
  target->drawn_nudge = source->drawn_nudge;
  target->baseline = source->baseline;
  target->flags = source->flags;
  target->visited = source->visited;
  target->spacing_value = source->spacing_value;
  target->font = source->font;
  // The new record is complete before the old one is deleted: if the allocation throws, the target
  // still points to a valid record. After the release the node owns it.
  std::unique_ptr<ceq_info> info = copy_info(source);
  delete target->info;
  target->info = info.release();
  return true;
}

// The result is all or nothing: the caller gets a complete tree to own, or null once any part
// could not be cloned.
ceq* ceqn_editor::clone_node(const ceq* node) {
  if (!node) return nullptr;
  ceq* copy = ceq::create(node->kind, node->subtype, node->value);
  if (!copy) return nullptr;
  if (!copy_node_fields(node, copy)) {
    delete_node_tree(copy);
    return nullptr;
  }
  // Each finished part is hooked to `copy` before the next one is made, so a failure leaves a
  // single tree to delete.
  auto fail = [&]() -> ceq* {
    delete_node_tree(copy);
    return nullptr;
  };
  if (auto* ci = node_info_as<cinfo_char>(node)) {
    for (const ceq* a = ci->accents; a; a = a->next_accent) {
      ceq* ac = clone_node(a);
      if (!ac) return fail();
      const int32_t pos = accent_position(ci, a);
      // An accent found in no slot list goes to slot 0.
      add_char_accent(copy, ac, pos >= 0 ? pos : 0);
    }
  }
  if (auto* ph = node_info_as<cinfo_phantom>(node)) {
    if (ph->content) {
      ceq* content = clone_node(ph->content);
      if (!content) return fail();
      content->parent = copy;
      // Counts on copy_info having given the copy a phantom record, which it does for both phantom
      // kinds.
      node_info_as<cinfo_phantom>(copy)->content = content;
    }
  }
  if (auto* m = node_info_as<cinfo_matrix>(node)) {
    auto* cm = node_info_as<cinfo_matrix>(copy);
    for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
      // Pass 0 handles the row line and pass 1 the column line of the same index.
      for (int pass = 0; pass < 2; ++pass) {
        const cmatrix_line& src = pass == 0 ? m->row_line[i] : m->column_line[i];
        cmatrix_line& dst = pass == 0 ? cm->row_line[i] : cm->column_line[i];
        if (!src.glyph) continue;
        dst.glyph = clone_node(src.glyph);
        if (!dst.glyph) return fail();
        // A line glyph names the matrix as its parent without being in the child list.
        dst.glyph->parent = copy;
      }
    }
  }
  ceq* last = nullptr;
  for (const ceq* c = node->child; c; c = c->next) {
    ceq* cc = clone_node(c);
    if (!cc) return fail();
    cc->parent = copy;
    // `last` keeps the tail, so children are appended in source order without walking the list
    // again.
    if (last) {
      last->next = cc;
      cc->prev = last;
    } else {
      copy->child = cc;
    }
    last = cc;
  }
  return copy;
}
