// A mouse press: caret to the point, or with the left Alt key an object
// selection of the glyph or accent under it.
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/key_state.h"

bool ceqn_editor::click(const mypoint& point) {
  ceq* box = nullptr;
  ceq* item = nullptr;
  last_nav_key = 0;
  actions().merge = 0;
  settle_row_tails();
  const auto done = [&](bool hit) {
    attributes_dirty = 1;
    refresh_caret();
    return hit;
  };

  // Nudged nodes are drawn away from their place: test them where they are
  // drawn. Only nodes of the tree count.
  nudges.follow_tree(root);
  for (ceq_nudge* rec = nudges.first(); rec; rec = nudges.after(rec)) {
    if (!rec->node || !root) continue;
    myrect abs;
    myrect extent;
    get_absolute_rects_nudged(rec->node, abs, extent);
    const mypoint origin{abs.left - rec->node->box.left, abs.top - rec->node->box.top};
    if (hit_test_tree(rec->node, origin, point, false, box, item)) {
      block_sel = 0;
      set_caret(box, item);
      anchor_box = box;
      anchor_item = item;
      return done(true);
    }
  }

  anchor_box = anchor_item = nullptr;
  block_sel = 0;
  if (vq::platform::get_key_state().is_down(vq::platform::modifier_key::alt)) {
    if (!hit_test_tree(root, {0, 0}, point, true, box, item)) return done(false);
    if (item) {
      // A glyph of a template or an accent of a character, alone.
      ceq* holder = item->parent ? item->parent->parent : nullptr;
      if (!holder) return done(false);
      select_range(holder, item, holder, item);
      set_caret(holder, item);
    } else {
      // On no glyph: the whole box (both items null), which the next
      // insertion keeps instead of replacing its content.
      select_range(box, nullptr, box, nullptr);
      set_caret(box, nullptr);
    }
    return done(true);
  }

  if (!hit_test_tree(root, {0, 0}, point, false, box, item)) return done(false);
  set_caret(box, item);
  anchor_box = box;
  anchor_item = item;
  mark_subtree(root, ceq_flag_drawn, false);
  return done(true);
}
