#include <algorithm>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/nudged_nodes.h"

// The root's box and ink extent (moved by the box origin), grown to include
// every nudged node's box and extent.
void document_rects_with(const ceqn& doc, const std::vector<ceq*>& nudged, myrect& box, myrect& extent) {
  box = myrect();
  extent = myrect();
  const ceq* root = doc.root;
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
  for (const ceq* node : nudged) {
    myrect b, e;
    doc.get_absolute_rects_nudged(node, b, e);
    e.offset(b.left, b.top);
    grow(box, b);
    grow(extent, e);
  }
}

void ceqn::get_document_rects(myrect& box, myrect& extent) {
  if (!root) {
    box = myrect();
    extent = myrect();
    return;
  }
  // Edits and undo steps may have taken listed nodes out of the tree, and
  // reads, pastes and clones bring nudged ones in; a list that followed the
  // tree since (after each key, say) stands.
  nudges.follow_tree_if_changed(root);
  std::vector<ceq*> nudged;
  for (ceq_nudge* rec = nudges.first(); rec; rec = nudges.after(rec)) {
    if (rec->node) nudged.push_back(rec->node);
  }
  document_rects_with(*this, nudged, box, extent);
}

void document_rects_from(ceqn& doc, const std::vector<ceq*>* collected, myrect& box, myrect& extent) {
  if (collected) {
    document_rects_with(doc, *collected, box, extent);
  } else {
    doc.get_document_rects(box, extent);
  }
}
