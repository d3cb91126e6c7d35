/*
 * Moves laid-out lines sideways until they agree on an edge, a character or their alignment marks.
 * A line's box is in the parent's frame and its items are in the line's own, so an item's place in
 * the whole box is line left plus item left. Moving an item leaves its line's box as it was, so
 * fit_line_right has to follow. The character modes shift items first, and align_marks then
 * measures the shifted positions.
 */
#include "elements/multibox_line_aligner.h"

#include <algorithm>
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "elements/celem_box.h"

namespace {

constexpr int32_t k_mode_relation = 3;
constexpr int32_t k_mode_all_at_relation = 4;
constexpr int32_t k_mode_period = 5;
constexpr int32_t k_mode_comma = 6;
// A spacing class, not a mode, though it equals k_mode_all_at_relation in value.
constexpr int32_t k_relation = 4;

void move_item(ceq* item, int32_t dx) {
  item->box.offset(dx, 0);
  item->set_flags(ceq_flag_drawn, false);
  // The line's layout no longer knows the order of its children.
  if (auto* info = item->parent ? node_info_as<cinfo_box>(item->parent) : nullptr) info->order = {};
}

int32_t width_of(const ceq* n) { return n->box.right - n->box.left; }

ceq* last_child(ceq* line) {
  ceq* c = line->child;
  while (c && c->next) c = c->next;
  return c;
}

// The line's right edge follows its last item (line coordinates + line left).
void fit_line_right(ceq* line) {
  ceq* last = last_child(line);
  if (!last) return;
  line->box.right = line->box.left + last->box.right;
  // An item's extent counts from its own left edge, so that edge is added here; the line's left is
  // not.
  line->extent.right = last->box.left + last->extent.right;
}

std::vector<ceq*> marks_of(ceq* line) {
  std::vector<ceq*> marks;
  for (ceq* c = line->child; c; c = c->next)
    if (c->kind == ceq_kind_align) marks.push_back(c);
  return marks;
}

bool is_strut(const ceq* n) {
  return n->kind == ceq_kind_mathstrut || n->kind == ceq_kind_mathstrut_ascent ||
         n->kind == ceq_kind_mathstrut_descent || n->kind == ceq_kind_mathstrut_h;
}

// Tests the exact code first, then, for the relation modes, the spacing class. A character right
// after a strut or a space of subtype 0 is refused, and the caller's search goes on to the next
// item.
bool qualifies(const ceq* c, int32_t mode) {
  if (c->kind != ceq_kind_char) return false;
  const ceq* before = c->prev;
  if (before && ((before->kind == ceq_kind_space && before->subtype == 0) || is_strut(before)))
    return false;
  uint16_t wanted = mode == k_mode_period ? '.' : mode == k_mode_comma ? ',' : '=';
  if (c->font.code == wanted) return true;
  if (mode != k_mode_relation && mode != k_mode_all_at_relation) return false;
  if (c->subtype == 0) return ceqn_table::get_char_spacing_class(c->value) == k_relation;
  if (c->subtype == 2) return ceqn_table::get_symbol(c->value).spacing_class == k_relation;
  return false;
}

}  // namespace

void multibox_line_aligner::align(const ceqn& doc, ceq* node, int32_t mode) {
  if (!node) return;
  switch (mode) {
    case 1:
      align_center(node);
      break;
    case 2:
      align_right(doc, node);
      break;
    case k_mode_relation:
    case k_mode_all_at_relation:
    case k_mode_period:
    case k_mode_comma:
      align_at_character(node, mode);
      align_marks(doc, node);
      break;
    default:
      align_marks(doc, node);
      break;
  }
  for (ceq* line = node->child; line; line = line->next) line->set_flags(ceq_flag_needs_layout, false);
}

void multibox_line_aligner::align_marks(const ceqn& doc, ceq* node) {
  size_t k = 0;
  for (ceq* line = node->child; line; line = line->next) k = std::max(k, marks_of(line).size());
  // Without marks every line goes to left edge 0. This drops any offset of the line box, so an
  // alignment that has to survive it, as in align_at_character, must be in the items.
  if (k == 0) {
    for (ceq* line = node->child; line; line = line->next) line->box.offset(-line->box.left, 0);
    return;
  }
  // w[j] is the widest run before mark j, counted from the line's start or from the previous mark.
  // Runs ending at 30 and 50 give w[0] = 50; if the next runs are 20 and 10 wide, w[1] = 20, and
  // the marks go to x = 50 and 70.
  std::vector<int32_t> w(k, 0);
  for (ceq* line = node->child; line; line = line->next) {
    std::vector<ceq*> m = marks_of(line);
    for (size_t j = 0; j < m.size(); ++j) {
      ceq* before = m[j]->prev;
      int32_t end = before ? before->box.left + celem_box::advance(&doc, before) : m[j]->box.left;
      w[j] = std::max(w[j], j == 0 ? end : end - m[j - 1]->box.left);
    }
  }
  std::vector<int32_t> x(k);
  x[0] = w[0];
  for (size_t j = 1; j < k; ++j) x[j] = x[j - 1] + w[j];
  for (ceq* line = node->child; line; line = line->next) {
    std::vector<ceq*> m = marks_of(line);
    if (m.empty()) continue;
    for (size_t j = 0; j < m.size(); ++j) {
      // Each run moves with its own mark and stops before the next, whose original place is thus
      // still there to compute its shift from.
      int32_t shift = x[j] - m[j]->box.left;
      if (shift == 0) continue;
      ceq* stop = j + 1 < m.size() ? m[j + 1] : nullptr;
      for (ceq* c = m[j]; c && c != stop; c = c->next) move_item(c, shift);
      if (m[j]->prev) m[j]->prev->set_flags(ceq_flag_drawn, false);
    }
    fit_line_right(line);
  }
}

void multibox_line_aligner::align_center(ceq* node) {
  int32_t widest = 0;
  for (ceq* line = node->child; line; line = line->next) widest = std::max(widest, width_of(line));
  for (ceq* line = node->child; line; line = line->next)
    line->box.offset((widest - width_of(line)) / 2 - line->box.left, 0);
}

void multibox_line_aligner::align_right(const ceqn& doc, ceq* node) {
  int32_t widest = 0;
  size_t k = 0;
  for (ceq* line = node->child; line; line = line->next) {
    widest = std::max(widest, width_of(line));
    k = std::max(k, marks_of(line).size());
  }
  for (ceq* line = node->child; line; line = line->next)
    line->box.offset(widest - width_of(line) - line->box.left, 0);
  // Marks from the last one backwards: the j-th mark from the end of each
  // line that has at least j marks.
  for (size_t j = 1; j <= k; ++j) {
    // e0 becomes the leftmost place of this column's mark in the box's frame; lines with the mark
    // further right give way to it.
    int32_t e0 = 100000;
    for (ceq* line = node->child; line; line = line->next) {
      std::vector<ceq*> m = marks_of(line);
      if (m.size() < j) continue;
      ceq* mark = m[m.size() - j];
      e0 = std::min(e0, line->box.left + (mark->prev ? mark->prev->box.right : mark->box.left));
    }
    int32_t lowest = 0;
    for (ceq* line = node->child; line; line = line->next) {
      std::vector<ceq*> m = marks_of(line);
      if (m.size() < j) continue;
      ceq* mark = m[m.size() - j];
      int32_t s;
      if (mark->prev) {
        move_item(mark, mark->prev->box.right - mark->box.left);
        s = line->box.left + mark->prev->box.right - e0;
      } else {
        s = mark->box.left + line->box.left - e0;
      }
      if (s != 0) {
        // The items after the mark go right by s and the line goes left by s, so the mark lands on
        // e0 while what follows keeps its place. Marks at 70 and 60 give e0 = 60 and s = 10 for
        // the first line. Columns aligned in earlier rounds hold for the same reason.
        for (ceq* c = mark->next; c; c = c->next) move_item(c, s);
        fit_line_right(line);
        line->box.offset(-s, 0);
      }
      lowest = std::min(lowest, line->box.left);
    }
    // A line pushed left of 0 brings all lines right by the same amount, which keeps the columns
    // together.
    if (lowest < 0)
      for (ceq* line = node->child; line; line = line->next) line->box.offset(-lowest, 0);
  }
  node->set_flags(ceq_flag_drawn, false);
  (void)doc;
}

void multibox_line_aligner::align_at_character(ceq* node, int32_t mode) {
  // Where each line's character stands; a line without one counts as 0. A
  // character at 0 (the line's first item) is found all the same.
  struct point {
    int32_t at = 0;
    bool found = false;
  };
  std::vector<point> p;
  int32_t most = 0;
  for (ceq* line = node->child; line; line = line->next) {
    point here;
    for (ceq* c = line->child; c; c = c->next)
      if (qualifies(c, mode)) {
        here = {c->box.left, true};
        break;
      }
    p.push_back(here);
    most = std::max(most, here.at);
  }
  size_t i = 0;
  for (ceq* line = node->child; line; line = line->next, ++i) {
    // With characters at 30 and 50, the first line's items move by 20. In k_mode_all_at_relation a
    // line without the character has at = 0 and moves by the full 50.
    if (!p[i].found && mode != k_mode_all_at_relation) continue;
    if (p[i].at == most) continue;
    for (ceq* c = line->child; c; c = c->next) move_item(c, most - p[i].at);
    fit_line_right(line);
  }
  node->set_flags(ceq_flag_drawn, false);
}
