#include "export/eps/eps_collector.h"

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"
#include "core/model/node_info_cast.h"
#include "core/model/nudged_nodes.h"
#include "export/eps/epsf_item.h"

namespace {

constexpr int32_t k_box_template = 57;
// Deeper trees are refused rather than risking the stack.
constexpr int32_t k_max_depth = 2000;

// A box draws its background (colour ids 0 and 1 are none) or the rule under
// its line; any other box draws nothing and is no item, which spares the item
// tree an entry of its own for every box of a large equation.
bool box_draws(const ceq* box) {
  return box->frame_color > 1 || (box->flags & (ceq_flag_frame_4 | ceq_flag_frame_8)) != 0;
}

}  // namespace

bool eps_collector::collect(ceq* node, mypoint origin) {
  if (!collect_node(node, origin, 0)) return false;
  // The colours count the node's following siblings too (a root has none).
  if (facts_ && facts_->with_colors && node && node->next) facts_->colors.add_tree(node->next);
  // Unpacked chains draw the same, only slower: a failure here is no failure.
  tree_.pack_chains();
  return true;
}

bool eps_collector::add(ceq* node, const myrect& box, int32_t depth) {
  return tree_.add(doc_, node, box, order_++, static_cast<uint32_t>(depth)) != nullptr;
}

bool eps_collector::add_matrix_rules(ceq* matrix, const myrect& at, int32_t depth) {
  const auto* info = node_info_as<cinfo_matrix>(matrix);
  if (!info) return true;
  // The lines between columns and between rows: a record past the last gap
  // is never laid out, and the screen does not draw it either.
  for (int32_t i = 0; i + 1 < info->columns && i < cinfo_matrix::max_lines; ++i) {
    if (ceq* g = info->get_column_line_glyph(i)) {
      myrect r = g->box;
      r.offset(at.left, at.top);
      if (!add(g, r, depth)) return false;
    }
  }
  for (int32_t i = 0; i + 1 < info->rows && i < cinfo_matrix::max_lines; ++i) {
    if (ceq* g = info->get_row_line_glyph(i)) {
      myrect r = g->box;
      r.offset(at.left, at.top);
      if (!add(g, r, depth)) return false;
    }
  }
  return true;
}

bool eps_collector::add_accents(ceq* character, const myrect& at, int32_t depth) {
  const auto* info = node_info_as<cinfo_char>(character);
  if (!info) return true;
  int32_t guard = 0;
  for (ceq* a = info->accents; a && guard < 4096; a = a->next_accent, ++guard) {
    myrect r = a->box;
    r.offset(at.left + a->nudge.x, at.top + a->nudge.y);
    if (!add(a, r, depth)) return false;
  }
  return true;
}

void eps_collector::note_facts(ceq* node) {
  const bool colors = facts_->with_colors;
  if (colors) facts_->colors.add_carried(*node);
  collect_nudged_carried(node, facts_->nudged);
  if (node->kind == ceq_kind_vphantom || node->kind == ceq_kind_hphantom) {
    if (auto* p = node_info_as<cinfo_phantom>(node); p && p->content) {
      if (colors) facts_->colors.add_tree(p->content);
      collect_nudged_nodes(p->content, facts_->nudged);
    }
  }
}

bool eps_collector::collect_node(ceq* node, mypoint origin, int32_t depth) {
  if (!node || depth > k_max_depth) return false;
  // The box lies lines away from the links and the kind: asked for now, it
  // comes from memory while they are read.
  __builtin_prefetch(&node->box);
  if (facts_) note_facts(node);
  // The absolute box is worked out here and never written into the node: a
  // large equation's nodes are only read on the way.
  myrect at = node->box;
  at.offset(origin.x + node->nudge.x, origin.y + node->nudge.y);
  const mypoint inner{at.left, at.top};
  for (ceq* child = node->child; child; child = child->next) {
    // The next sibling comes in while this child's subtree is collected.
    if (ceq* after = child->next) {
      __builtin_prefetch(after);
      __builtin_prefetch(&after->box);
    }
    if (!collect_node(child, inner, depth + 1)) return false;
  }
  if (node->child) {
    if (node->kind == ceq_kind_box) return !box_draws(node) || add(node, at, depth);
    if (node->kind == ceq_kind_template && node->subtype == ceq_subtype_matrix) {
      return add_matrix_rules(node, at, depth);
    }
    if (node->kind == ceq_kind_template && node->subtype == k_box_template) {
      const ceq* frame = node->child->next;
      if (frame && frame->frame_color != 0) return add(node, at, depth);
    }
    return true;
  }
  if (node->kind == ceq_kind_char) {
    if (!add_accents(node, at, depth)) return false;
    return add(node, at, depth);
  }
  if (node->kind == ceq_kind_box) return !box_draws(node) || add(node, at, depth);
  if (node->kind >= ceq_kind_accent && node->kind <= ceq_kind_integral) return add(node, at, depth);
  return true;
}
