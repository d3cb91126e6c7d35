// Absolute rectangles of nodes and of runs of siblings.
#include <algorithm>

#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"

namespace {

// A nudge in 1/32 pt at 100 % zoom as device units at the document zoom.
int32_t nudge_device(int32_t nudge, int32_t zoom) {
  // The divisor is 32 steps per point times 100 percent: a nudge of 64 at zoom 200 gives 64 * 200
  // / 3200 = 4.
  return round_to_int(static_cast<float>(nudge) * static_cast<float>(zoom) / 3200.0f);
}

myrect unite(const myrect& a, const myrect& b) {
  return myrect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
}

}  // namespace

void ceqn::settle_row_tails() { settle_row_tail(root); }

// Only the box becomes absolute, by adding the origin of each ancestor. The extent stays relative
// to the node's own box.
void ceqn::get_absolute_rects(const ceq* node, myrect& box, myrect& extent) const {
  if (!node) {
    box = myrect();
    extent = myrect();
    return;
  }
  box = placed_box(node);
  extent = node->extent;
  for (const ceq* p = node->parent; p; p = p->parent) {
    const myrect at = placed_box(p);
    box.offset(at.left, at.top);
  }
}

// Nudges of the node and of its ancestors add up. Each is rounded before it is added, so the sum
// may differ from rounding the total once.
void ceqn::get_absolute_rects_nudged(const ceq* node, myrect& box, myrect& extent) const {
  get_absolute_rects(node, box, extent);
  for (const ceq* p = node; p; p = p->parent) {
    box.offset(nudge_device(p->nudge.x, zoom), nudge_device(p->nudge.y, zoom));
  }
}

// Accepts the ends in either order. Both results stay empty if an end is null or the two are not
// in one sibling list.
void ceqn::get_range_rects(const ceq* first, const ceq* last, myrect& box,
                           myrect& extent) const {
  box = myrect();
  extent = myrect();
  if (!first || !last || first->parent != last->parent) return;
  // The two in list order.
  const ceq* from = nullptr;
  const ceq* to = nullptr;
  for (const ceq* n = first; n && !from; n = n->next) {
    if (n == last) from = first, to = last;
  }
  for (const ceq* n = last; n && !from; n = n->next) {
    if (n == first) from = last, to = first;
  }
  // Reached with nothing found when, for example, two nodes without a parent pass the parent test
  // but are not linked.
  if (!from) return;
  get_absolute_rects(first, box, extent);
  if (first == last) return;
  myrect b = placed_box(from);
  myrect e = from->extent;
  // Extents are relative to their own boxes, so each is moved into the parent's coordinates before
  // being united.
  e.offset(b.left, b.top);
  for (const ceq* n = from->next; n; n = n->next) {
    const myrect nb = placed_box(n);
    b = unite(b, nb);
    myrect ne = n->extent;
    ne.offset(nb.left, nb.top);
    e = unite(e, ne);
    if (n == to) break;
  }
  // Back to absolute coordinates for the box; the extent relative to it.
  e.offset(-b.left, -b.top);
  // Only the box moves from here on; the extent was made relative while b still held parent
  // coordinates, so it must not be shifted again.
  for (const ceq* p = first->parent; p; p = p->parent) {
    const myrect at = placed_box(p);
    b.offset(at.left, at.top);
  }
  box = b;
  extent = e;
}
