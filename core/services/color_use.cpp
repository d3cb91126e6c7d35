#include "core/services/color_use.h"

#include <vector>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

constexpr std::int32_t k_matrix_template = 47;
constexpr std::int32_t k_box_template = 57;

bool carried_by(std::int32_t id, const ceq& n) {
  // A box's own colour draws its row rule when it has one.
  if (n.kind == ceq_kind_box) {
    return n.frame_color == id || ((n.flags & (ceq_flag_frame_4 | ceq_flag_frame_8)) != 0 && n.color == id);
  }
  if (n.kind != ceq_kind_multibox && n.color == id) return true;
  if (n.kind == ceq_kind_char && n.info != nullptr) {
    for (const ceq* a = static_cast<const cinfo_char*>(n.info)->accents; a; a = a->next_accent) {
      if (a->color == id) return true;
    }
  }
  if (n.kind == ceq_kind_template && n.subtype == k_matrix_template && n.info != nullptr) {
    const auto* m = static_cast<const cinfo_matrix*>(n.info);
    for (std::int32_t i = 0; i + 1 < m->columns; ++i) {
      const ceq* g = m->get_column_line_glyph(i);
      if (g != nullptr && g->color == id) return true;
    }
    for (std::int32_t i = 0; i + 1 < m->rows; ++i) {
      const ceq* g = m->get_row_line_glyph(i);
      if (g != nullptr && g->color == id) return true;
    }
  }
  if (n.kind == ceq_kind_template && n.subtype == k_box_template && n.child != nullptr &&
      n.child->next != nullptr && n.child->next->frame_color == id) {
    return true;
  }
  return false;
}

}  // namespace

bool is_color_used_in_tree(std::int32_t color_id, const ceq* node) {
  // An explicit stack: deep equations never exhaust the call stack.
  std::vector<const ceq*> pending;
  for (const ceq* n = node; n != nullptr; n = n->next) pending.push_back(n);
  while (!pending.empty()) {
    const ceq* n = pending.back();
    pending.pop_back();
    if (carried_by(color_id, *n)) return true;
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
