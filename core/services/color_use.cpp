#include "core/services/color_use.h"

#include <algorithm>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

constexpr std::int32_t k_matrix_template = 47;
constexpr std::int32_t k_box_template = 57;

// Calls `f` with each colour id the node carries; stops at the first call
// that answers true and answers true itself then.
template <class F>
bool for_each_carried(const ceq& n, F&& f) {
  // A box's own colour draws its row rule when it has one.
  if (n.kind == ceq_kind_box) {
    return f(n.frame_color) || ((n.flags & (ceq_flag_frame_4 | ceq_flag_frame_8)) != 0 && f(n.color));
  }
  if (n.kind != ceq_kind_multibox && f(n.color)) return true;
  if (n.kind == ceq_kind_char && n.info != nullptr) {
    for (const ceq* a = static_cast<const cinfo_char*>(n.info)->accents; a; a = a->next_accent) {
      if (f(a->color)) return true;
    }
  }
  if (n.kind == ceq_kind_template && n.subtype == k_matrix_template && n.info != nullptr) {
    const auto* m = static_cast<const cinfo_matrix*>(n.info);
    for (std::int32_t i = 0; i + 1 < m->columns; ++i) {
      const ceq* g = m->get_column_line_glyph(i);
      if (g != nullptr && f(g->color)) return true;
    }
    for (std::int32_t i = 0; i + 1 < m->rows; ++i) {
      const ceq* g = m->get_row_line_glyph(i);
      if (g != nullptr && f(g->color)) return true;
    }
  }
  if (n.kind == ceq_kind_template && n.subtype == k_box_template && n.child != nullptr &&
      n.child->next != nullptr && f(n.child->next->frame_color)) {
    return true;
  }
  return false;
}

// Visits every node (see the header) until `f` answers true for one of the
// ids it carries.
template <class F>
bool walk_carried(const ceq* node, F&& f) {
  // An explicit stack: deep equations never exhaust the call stack.
  std::vector<const ceq*> pending;
  for (const ceq* n = node; n != nullptr; n = n->next) pending.push_back(n);
  while (!pending.empty()) {
    const ceq* n = pending.back();
    pending.pop_back();
    if (for_each_carried(*n, f)) return true;
    for (const ceq* c = n->child; c != nullptr; c = c->next) pending.push_back(c);
    // A phantom's content is not drawn, but it is saved with the equation and
    // shows again once the phantom is removed: its colours stay in the table.
    if (n->kind == ceq_kind_vphantom || n->kind == ceq_kind_hphantom) {
      if (const auto* ph = dynamic_cast<const cinfo_phantom*>(n->info)) {
        for (const ceq* c = ph->content; c != nullptr; c = c->next) pending.push_back(c);
      }
    }
  }
  return false;
}

}  // namespace

bool is_color_used_in_tree(std::int32_t color_id, const ceq* node) {
  return walk_carried(node, [color_id](std::int32_t id) { return id == color_id; });
}

std::vector<std::int32_t> colors_used_in_tree(const ceq* node) {
  color_id_set used;
  used.add_tree(node);
  return used.ids();
}

void color_id_set::add(std::int32_t id) {
  if (any_ && id == last_) return;
  any_ = true;
  last_ = id;
  const auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
  if (at == ids_.end() || *at != id) ids_.insert(at, id);
}

void color_id_set::add_carried(const ceq& node) {
  for_each_carried(node, [this](std::int32_t id) {
    add(id);
    return false;
  });
}

void color_id_set::add_tree(const ceq* node) {
  walk_carried(node, [this](std::int32_t id) {
    add(id);
    return false;
  });
}
