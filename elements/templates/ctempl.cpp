/*
 * Shared machinery of the template classes: building a node with its slots, passing size levels
 * down to them, and measuring, moving and closing a layout. Children are known by position alone,
 * so the slot table in `desc_` and the child list must keep the same order. A class's `layout`
 * moves its children first and then calls `finish` or `finish_plain`, which derive the template's
 * box and extent from where the children ended up.
 */
#include "elements/templates/ctempl.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/model/cunit.h"
#include "core/services/layout_numbers.h"
#include "core/services/user_settings.h"

namespace {

int32_t slot_level_for(template_slot_level rule, int32_t level) {
  switch (rule) {
    case template_slot_level::script: return next_script_level(level);
    case template_slot_level::op: return operator_level_for(level);
    default: return level;
  }
}

bool is_box_kind(const ceq* node) {
  return node->kind == ceq_kind_box || node->kind == ceq_kind_multibox;
}

}  // namespace

ceq* ctempl::principal_box(ceq* node) const { return node ? node->child : nullptr; }

void ctempl::set_size_level(ceq* node, int32_t level) const {
  if (!node) return;
  ceq* child = node->child;
  // Slots and children advance in step. A short child list ends the pass early, and children
  // beyond the last slot are left untouched.
  for (const template_slot& slot : desc_.slots) {
    if (!child) break;
    // Both the slot and the child must be boxes. Another kind of node standing in a script slot is
    // reset to the plain `level`, without the script step.
    if (slot.kind == template_slot_kind::box && is_box_kind(child)) {
      if (const ceqn_element* e = get_node_element(child)) {
        e->set_size_level(child, slot_level_for(slot.level, level));
      }
    } else {
      child->reset_format(level);
    }
    child = child->next;
  }
}

ceq* ctempl::read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const {
  return template_native::read(reader, args, level, desc_.subtype, desc_.header, desc_.slots);
}

ceq* ctempl::write_native(ceqn& doc, mystring& out, ceq* node) const {
  return template_native::write(doc, out, node, desc_.header);
}

int32_t ctempl::default_align() { return get_user_settings().ralign; }

// Takes ownership of the children whether or not it succeeds, so a caller must not free them after
// a null result.
ceq* ctempl::build(int32_t subtype, std::initializer_list<ceq*> children, bool with_info,
                   int32_t align) {
  bool complete = true;
  for (ceq* c : children) complete = complete && c != nullptr;
  ceq* node = complete ? ceq::create(ceq_kind_template, subtype, 0) : nullptr;
  cinfo_align* info = nullptr;
  if (node && with_info) {
    info = new (std::nothrow) cinfo_align;
    // The children are not linked yet, so only the bare node goes here and the loop below deletes
    // them.
    if (!info) {
      delete node;
      node = nullptr;
    }
  }
  if (!node) {
    for (ceq* c : children) delete_node_tree(c);
    return nullptr;
  }
  if (info) {
    info->align = align;
    node->info = info;
  }
  // The first child starts the list and the others are appended, which keeps the argument order as
  // the slot order.
  for (ceq* c : children) {
    if (node->child)
      append_siblings(node->child, c);
    else
      set_children(node, c);
  }
  return node;
}

// An index past the end gives null, which the layouts test before they touch a slot.
ceq* ctempl::child_at(ceq* node, int32_t index) {
  ceq* c = node ? node->child : nullptr;
  for (int32_t i = 0; c && i < index; ++i) c = c->next;
  return c;
}

ceq* ctempl::first_line(ceq* box) {
  if (box && box->kind == ceq_kind_multibox && box->child) return box->child;
  return box;
}

// An empty multibox counts as its own last line, so the result is null only for a null box.
ceq* ctempl::last_line(ceq* box) {
  if (box && box->kind == ceq_kind_multibox && box->child) return last_sibling(box->child);
  return box;
}

void ctempl::move(ceq* child, int32_t dx, int32_t dy) {
  if (child) child->box.offset(dx, dy);
}

int32_t ctempl::align_code(const ceq* node) {
  const auto* info = node_info_as<const cinfo_align>(node);
  return info ? info->align : 0;
}

float ctempl::point_size(const ceqn& doc, const ceq* node) {
  const float full = doc.get_full_size();
  if (!node) return full;
  return cunit::to_points(doc.get_size(node->get_size_level()), full);
}

float ctempl::dev(const ceqn& doc, int32_t k, float base_pt) {
  return doc.unit_to_device(doc.get_spacing(k), base_pt);
}

float ctempl::number(const ceqn& doc, int32_t k) { return doc.get_spacing(k).value; }

float ctempl::one_point(const ceqn& doc) { return static_cast<float>(doc.zoom) / 100.0f; }

bool ctempl::is_bold(const ceqn& doc, const ceq* node) {
  return node && (doc.get_node_face_flags(node) & myfont::face_bold) != 0;
}

float ctempl::context_bar_thickness(const ceqn& doc, const ceq* context, float base_pt,
                                    const ceq* glyph) {
  // A bold adjustment of 50 turns a thickness of 2.0 into 3.0. A null `glyph` leaves the thickness
  // as it is.
  float th = dev(doc, get_context_space_type(context), base_pt);
  // Bold rules are thicker by the bold line adjustment, in percent.
  if (glyph && is_bold(doc, glyph)) th *= 1.0f + number(doc, 99) / 100.0f;
  return th;
}

// A thickness of 0.3 rounds to 0 and is raised to 1, so a thin rule keeps a visible width.
int32_t ctempl::at_least_one(float th) { return std::max(1, round_to_int(th)); }

// Face, flags and size have to be in the record before it is measured. `center_baseline` reads its
// ascent and descent from this same record.
void ctempl::measure_font(ceqn& doc, ceq* node, int32_t face_flags) {
  if (!node) return;
  doc.get_node_font_name(node, node->font.face);
  node->font.face_flags = face_flags;
  node->font.set_size(doc.get_node_font_size(node), false);  // ignores sizes <= 0
  node->font.myfont::measure(static_cast<float>(doc.zoom));
}

// With top 0, bottom 40, ascent 16 and descent 4 the baseline is 20 - 10 + 16 = 26. A null node
// counts as a font of no height and gives the plain middle, 20.
int32_t ctempl::center_baseline(const ceq* node, int32_t top, int32_t bottom) {
  const int32_t a = node ? node->font.ascent : 0;
  const int32_t d = node ? node->font.descent : 0;
  // Unsigned halving of the font height, as stored metrics are never negative.
  const auto half_height =
      static_cast<int32_t>((static_cast<uint32_t>(a) + static_cast<uint32_t>(d)) / 2u);
  return (top + bottom) / 2 - half_height + a;
}

int32_t ctempl::bottom_baseline(int32_t top, const ceq* ref) {
  if (!ref) return top;
  return top + std::max(ref->baseline, max_baseline_at_level(ref, ref->level));
}

int32_t ctempl::aligned_baseline(const ceq* node, const myrect& centre, int32_t bottom_top,
                                 const ceq* ref, int32_t otherwise) {
  // A node without a cinfo_align has code 0 and so takes `otherwise`.
  switch (align_code(node)) {
    case 1: return center_baseline(node, centre.top, centre.bottom);
    case 2: return bottom_baseline(bottom_top, ref);
    default: return otherwise;
  }
}

void ctempl::finish(ceq* node, const ceq* ref, int32_t otherwise) {
  if (!node) return;
  // The box must be current before the baseline is chosen, because codes 1 and 2 both measure from
  // it.
  update_box_from_children(node);
  node->baseline = aligned_baseline(node, node->box, node->box.top, ref, otherwise);
  update_extent_from_children(node);
}

// The alignment code is not consulted here, so the given baseline stands even for codes 1 and 2.
void ctempl::finish_plain(ceq* node, int32_t baseline) {
  if (!node) return;
  update_box_from_children(node);
  node->baseline = baseline;
  update_extent_from_children(node);
}
