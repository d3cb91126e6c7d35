// Shared layout measures: space types by context, the union of children's
// rectangles, and the over- and under-bar lines of a row.
#include <algorithm>
#include <climits>

#include "core/layout/node_measures.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"

namespace {

// Both ends of the subtype range are included, and null gives false, so a missing parent can be
// passed in.
bool is_template(const ceq* n, int32_t first, int32_t last) {
  return n && n->kind == ceq_kind_template && n->subtype >= first && n->subtype <= last;
}
bool is_fraction(const ceq* n) { return is_template(n, 6, 10); }
bool is_script_level(int32_t level) { return level == 1 || level == 2 || level == 10; }

// The stretchy line glyph of an over or under template.
const ceq* line_glyph(const ceq* templ) {
  for (const ceq* c = templ->child; c; c = c->next) {
    if (c->kind == ceq_kind_variable) return c;
  }
  return nullptr;
}

// Scan of a row for the templates whose line is sought (over: smallest
// values win; under: greatest values win, taken as negated values).
bool find_bar_line(const ceq* row, int32_t first, int32_t second, bool over, int32_t& y) {
  // The result y is written only when the function returns true.
  if (!row || row->kind != ceq_kind_box || !row->child) return false;
  // The sign lets one minimum search serve both directions: for under lines at 40 and 55 it
  // compares -40 and -55, keeps -55 and returns 55.
  const int32_t sign = over ? 1 : -1;
  bool found = false;
  int32_t best_line = INT32_MAX;
  int32_t templ_ink = INT32_MAX;
  int32_t other_ink = INT32_MAX;
  for (const ceq* c = row->child; c; c = c->next) {
    const int32_t ink = sign * (c->box.top + (over ? c->extent.top : c->extent.bottom));
    const ceq* glyph = (c->kind == ceq_kind_template &&
                        (c->subtype == first || c->subtype == second))
                           ? line_glyph(c)
                           : nullptr;
    // A sought template without a line glyph counts as ordinary ink and can therefore block the
    // result.
    if (!glyph) {
      other_ink = std::min(other_ink, ink);
      continue;
    }
    // Sums the glyph's baseline, its box top within the template and the template's top within the
    // row, giving row coordinates like the ink above.
    const int32_t line = sign * (glyph->baseline + glyph->box.top + c->box.top);
    if (line < best_line) {
      best_line = line;
      templ_ink = std::min(templ_ink, ink);
      found = true;
    }
  }
  // The line counts only if no other child reaches further out than the template. For an overline,
  // other ink at 3 against template ink at 5 fails, while equal values pass.
  if (!found || other_ink < templ_ink) return false;
  y = sign * best_line;
  return true;
}

}  // namespace

// Type 8 is the 1/4 em space and type 7 the 1/8 em space in the table of space widths. Only the
// node and its direct parent are looked at here.
int32_t get_context_space_type(const ceq* node) {
  if (!node) return 7;
  const ceq* parent = node->parent;
  if (is_fraction(parent) || (node->kind == ceq_kind_template &&
                              (node->subtype == 7 || node->subtype == 9))) {
    return 8;
  }
  // The script level matters only for a direct child of a box; under another kind of parent the
  // node gets type 7.
  if (parent && parent->kind == ceq_kind_box && is_script_level(node->level)) return 8;
  return 7;
}

// Climbs the whole chain, starting with the node itself, so a fraction at any depth above gives
// type 8.
int32_t get_fraction_space_type(const ceq* node) {
  for (const ceq* n = node; n; n = n->parent) {
    if (is_fraction(n)) return 8;
  }
  return 7;
}

// The box is put at the origin and reaches to the furthest right and bottom edges of the children.
// A childless node keeps its box, which also keeps INT32_MIN from being stored.
void update_box_from_children(ceq* node) {
  if (!node || !node->child) return;
  int32_t right = INT32_MIN;
  int32_t bottom = INT32_MIN;
  for (const ceq* c = node->child; c; c = c->next) {
    right = std::max(right, c->box.right);
    bottom = std::max(bottom, c->box.bottom);
  }
  node->box.set(0, 0, right, bottom);
}

// Takes the sides from the box and the top and bottom from the extent, shifted by the box top: top
// 10 with extent -2..14 gives 8..24. An empty box has its plain box used instead.
myrect child_ink(const ceq* c) {
  myrect r = c->box;
  if (!(c->kind == ceq_kind_box && !c->child)) {
    r.top = c->box.top + c->extent.top;
    r.bottom = c->box.top + c->extent.bottom;
  }
  return r;
}

void children_ink::add(const ceq* c) { add_part(child_ink(c)); }

void children_ink::add_part(const myrect& r) {
  rect_.left = std::min(rect_.left, r.left);
  rect_.top = std::min(rect_.top, r.top);
  rect_.right = std::max(rect_.right, r.right);
  rect_.bottom = std::max(rect_.bottom, r.bottom);
}

// The children's boxes and extents must be current before this runs. Without children the old
// extent stays.
void update_extent_from_children(ceq* node) {
  if (!node || !node->child) return;
  children_ink ink;
  for (const ceq* c = node->child; c; c = c->next) ink.add(c);
  node->extent = ink.rect();
}

bool ceqn::find_overline_top(const ceq* row_box, int32_t& y) const {
  return find_bar_line(row_box, 44, 46, true, y);
}

bool ceqn::find_underline_bottom(const ceq* row_box, int32_t& y) const {
  return find_bar_line(row_box, 43, 45, false, y);
}
