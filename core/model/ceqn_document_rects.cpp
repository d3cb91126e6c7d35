#include <algorithm>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"

// The root's box and ink extent (moved by the box origin), grown to include
// every nudged node's box and extent.
void ceqn::get_document_rects(myrect& box, myrect& extent) {
  box = myrect();
  extent = myrect();
  if (!root) return;
  box = root->box;
  extent = root->extent;
  extent.offset(root->box.left, root->box.top);
  auto grow = [](myrect& r, const myrect& o) {
    r.left = std::min(r.left, o.left);
    r.top = std::min(r.top, o.top);
    r.right = std::max(r.right, o.right);
    r.bottom = std::max(r.bottom, o.bottom);
  };
  // Edits and undo steps may have taken listed nodes out of the tree, and
  // reads, pastes and clones bring nudged ones in.
  nudges.follow_tree(root);
  for (ceq_nudge* rec = nudges.first(); rec; rec = nudges.after(rec)) {
    if (!rec->node) continue;
    myrect b, e;
    get_absolute_rects_nudged(rec->node, b, e);
    e.offset(b.left, b.top);
    grow(box, b);
    grow(extent, e);
  }
}
