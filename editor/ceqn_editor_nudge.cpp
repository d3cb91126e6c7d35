// Nudges: small offsets (1/32 pt at 100 % zoom, each axis within -960 ..
// 960) that the layout adds to a node's place. The document keeps a list of
// the nudged nodes.
#include <cstdlib>
#include <functional>

#include "core/layout/auto_styles.h"
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_walk.h"
#include "platform/notifier.h"

namespace {

// Changes and reads nudges, for one node or for the selection, and keeps the list of nudged nodes
// in step with them. The four direction commands add to the present offsets through step(), while
// set_selection_nudge() replaces them. Both selection forms share nudge_selection(), which picks
// the units to visit and then marks the tree around them. The per-node setters update the list
// when a node's nudge leaves or returns to zero. No layout runs here: the code only changes flags
// and styles, so a refresh has to follow.
constexpr int32_t k_nudge_limit = ceq_nudge_limit;
constexpr uint32_t k_layout_bits = ceq_flag_laid_out | ceq_flag_drawn;

// Touches the node and its ancestors up to the root but not their ceq_flag_laid_out bit; a null
// start does nothing.
void clear_drawn_upwards(ceq* from) {
  for (ceq* n = from; n; n = n->parent) n->flags &= ~uint32_t{ceq_flag_drawn};
}

void apply_auto_styles_to(ceq* container) {
  if (container->kind == ceq_kind_multibox) {
    for (ceq* l = container->child; l; l = l->next) apply_auto_styles(l);
  } else {
    apply_auto_styles(container);
  }
}

// Looks at descendants only: the node's own nudge is not tested, and a childless node gives true.
bool zero_below(const ceq* node) {
  for (const ceq* c = node->child; c; c = c->next) {
    if (!c->nudge.is_zero() || !zero_below(c)) return false;
  }
  return true;
}

}  // namespace

// Shrinks as the zoom grows, so a step looks about equally large on screen: 32 units at 100 %, 16
// at 200 %, 64 at 50 %. A zoom of 0 or less counts as 100, which also avoids dividing by zero.
int16_t ceqn_editor::nudge_step() const {
  return static_cast<int16_t>(round_to_int(3200.0 / (zoom > 0 ? zoom : 100)));
}

void ceqn_editor::nudge_node_by(ceq* node, int16_t dx, int16_t dy) {
  if (!node) return;
  // The sum is formed in 32 bits, so it cannot wrap before the limit test. With x at 950, a step
  // of 32 gives 982 and is dropped whole, not cut to 10; y can still move.
  int32_t ddx = dx;
  int32_t ddy = dy;
  // Per axis: a step past the limit is refused with the error beep.
  if (std::abs(node->nudge.x + ddx) > k_nudge_limit) {
    vq::platform::get_notifier().beep();
    ddx = 0;
  }
  if (std::abs(node->nudge.y + ddy) > k_nudge_limit) {
    vq::platform::get_notifier().beep();
    ddy = 0;
  }
  // With nothing left to move, the layout marks and the list stay as they are.
  if (ddx == 0 && ddy == 0) return;
  const bool was_zero = node->nudge.is_zero();
  node->nudge.x += ddx;
  node->nudge.y += ddy;
  mark_subtree(node, k_layout_bits, false);
  // The list holds a node exactly while its nudge is nonzero: it enters on the first step away
  // from zero and leaves when the steps cancel out, so later steps add no duplicate.
  if (node->nudge.is_zero()) {
    nudges.remove(node);
  } else if (was_zero) {
    nudges.add(node);
  }
}

// Unlike nudge_node_by(), this cuts a value to the limit instead of refusing it: 1200 is stored as
// 960 and -1200 as -960, each with a beep. It clears the drawn mark on the whole tree, not only
// below the node.
void ceqn_editor::set_node_nudge(ceq* node, int16_t x, int16_t y) {
  if (!node) return;
  auto limit = [](int32_t v) {
    if (std::abs(v) <= k_nudge_limit) return v;
    vq::platform::get_notifier().beep();
    return v < 0 ? -k_nudge_limit : k_nudge_limit;
  };
  const bool was_zero = node->nudge.is_zero();
  node->nudge.set(limit(x), limit(y));
  mark_subtree(root, ceq_flag_drawn, false);
  if (node->nudge.is_zero()) {
    if (!was_zero) nudges.remove(node);
  } else if (was_zero) {
    nudges.add(node);
  }
}

bool ceqn_editor::has_uniform_nudge(const ceq* node, const mypoint& offset) const {
  if (!node || !node->nudge.equals_point(offset)) return false;
  for (const ceq* c = node->child; c; c = c->next) {
    if (!has_uniform_nudge(c, offset)) return false;
  }
  return true;
}

namespace {

// The shape both selection nudges share: `each` on every selected node
// (a whole box or multi-line box as a unit), then the marks of its form.
void nudge_selection(ceqn_editor& ed, bool mark_units_first, const std::function<void(ceq*)>& each) {
  const selection_parts p = describe_selection(ed);
  switch (p.form) {
    case selection_form::none:
      return;
    case selection_form::object:
      if (mark_units_first) invalidate_upwards(p.object->parent);
      each(p.object);
      return;
    case selection_form::multibox:
    case selection_form::whole_box:
      if (mark_units_first) invalidate_upwards(p.container);
      each(p.container);
      clear_drawn_upwards(p.container);
      return;
    case selection_form::range:
      // The steps of nudge_node_by() already clear the marks below each node, so a relative nudge
      // needs only the ancestors here; the absolute form also has to clear the layout marks and
      // redo the styles.
      for_each_selected(p, false, each);
      clear_drawn_upwards(p.container);
      if (mark_units_first) {
        ed.mark_subtree(p.container, k_layout_bits, false);
        apply_auto_styles(p.container);
        invalidate_upwards(p.container);
      }
      return;
    case selection_form::lines:
      for_each_selected(p, false, each);
      p.last_box->flags = (p.last_box->flags & ~uint32_t{ceq_flag_drawn}) | ceq_flag_needs_layout;
      ed.mark_subtree(p.container, k_layout_bits, false);
      apply_auto_styles_to(p.container);
      invalidate_upwards(p.container);
      return;
  }
}

}  // namespace

void ceqn_editor::nudge_selection_by(int16_t dx, int16_t dy) {
  nudge_selection(*this, false, [this, dx, dy](ceq* n) { nudge_node_by(n, dx, dy); });
}

void ceqn_editor::set_selection_nudge(int16_t x, int16_t y) {
  nudge_selection(*this, true, [this, x, y](ceq* n) { set_node_nudge(n, x, y); });
}

// Returns true only when one offset describes the selection. A whole box fails if anything inside
// it has its own nudge. For a range, `out` takes the first node's value even if a later one
// differs: (32,0) then (0,0) returns false with `out` at (32,0), so test the result first.
bool ceqn_editor::get_selection_nudge(mypoint& out) const {
  if (!block_sel) {
    if (!cur_item) return false;
    out = cur_item->nudge;
    return true;
  }
  const selection_parts p = describe_selection(*this);
  switch (p.form) {
    case selection_form::none:
      return false;
    case selection_form::object:
      out = p.object->nudge;
      return true;
    case selection_form::multibox:
    case selection_form::whole_box:
      if (!zero_below(p.container)) return false;
      out = p.container->nudge;
      return true;
    default:
      break;
  }
  bool any = false;
  bool same = true;
  for_each_selected(p, false, [&](ceq* n) {
    if (!any) {
      out = n->nudge;
      any = true;
    } else if (!n->nudge.equals_point(out)) {
      same = false;
    }
    if (!zero_below(n)) same = false;
  });
  return any && same;
}

namespace {

void step(ceqn_editor& ed, int16_t dx, int16_t dy) {
  if (!ed.block_sel) return;
  if (ed.is_object_selection()) {
    ed.nudge_node_by(ed.cur_item, dx, dy);
  } else {
    ed.nudge_selection_by(dx, dy);
  }
  ed.attributes_dirty = 1;
  ed.modified = 1;
  ed.autosave_pending = 1;
}

}  // namespace

void ceqn_editor::nudge_selection_left() { step(*this, static_cast<int16_t>(-nudge_step()), 0); }
void ceqn_editor::nudge_selection_right() { step(*this, nudge_step(), 0); }
void ceqn_editor::nudge_selection_up() { step(*this, 0, static_cast<int16_t>(-nudge_step())); }
void ceqn_editor::nudge_selection_down() { step(*this, 0, nudge_step()); }
