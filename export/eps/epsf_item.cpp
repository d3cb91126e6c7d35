#include "export/eps/epsf_item.h"

#include <new>

#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"

void fill_eps_item(epsf_t& item, const ceqn& doc, ceq* node, const myrect& box, uint32_t order) {
  item.box = box;
  item.node = node;
  item.order = order;
  item.next = nullptr;
  item.last = &item;
  if (!node) return;
  item.kind = static_cast<uint32_t>(node->kind);
  item.nudge_x = node->nudge.x;
  item.nudge_y = node->nudge.y;
  item.subtype = static_cast<uint32_t>(node->subtype);
  item.level = node->get_size_level();
  item.style = static_cast<uint32_t>(node->style) & 0xFF;
  item.attribute5 = static_cast<uint32_t>(node->spacing_class);
  mystring face;
  doc.get_node_font_name(node, face);
  item.face.assign(face.data() ? face.data() : "", face.length());
  item.font_size = doc.get_node_font_size(node);
  item.face_flags = static_cast<uint32_t>(doc.get_node_face_flags(node));
  item.color = static_cast<uint32_t>(node->color);
  item.frame_code = node->frame_color;
}

namespace {

template <class T>
int16_t three_way(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Boxes, templates and glyphs: a lexical order on (left, top, -right,
// -bottom) puts a containing box before every box it contains, and keeps
// left-to-right, top-to-bottom order otherwise.
int16_t compare_boxes(const epsf_t& a, const epsf_t& b) {
  if (int16_t c = three_way(a.box.left, b.box.left)) return c;
  if (int16_t c = three_way(a.box.top, b.box.top)) return c;
  if (int16_t c = three_way(b.box.right, a.box.right)) return c;
  if (int16_t c = three_way(b.box.bottom, a.box.bottom)) return c;
  if (int16_t c = three_way(b.frame_code, a.frame_code)) return c;
  return three_way(b.order, a.order);
}

// Boxes (kind 1) and box templates (kind 4) paint the backgrounds: one layer,
// in front of every other kind.
uint32_t paint_layer(const epsf_t& i) { return i.kind == 4 ? 1 : i.kind; }

}  // namespace

int16_t compare_eps_items(epsf_t* a, epsf_t* b) {
  if (!a || !b || !a->node || !b->node) return -1;
  if (int16_t c = three_way(paint_layer(*a), paint_layer(*b))) return c;
  if (paint_layer(*a) == 1) {
    if (int16_t c = three_way(a->depth, b->depth)) return c;
  }
  if (int16_t c = three_way(a->kind, b->kind)) return c;
  if (int16_t c = three_way(a->nudge_x, b->nudge_x)) return c;
  if (int16_t c = three_way(a->nudge_y, b->nudge_y)) return c;
  if (int16_t c = three_way(a->subtype, b->subtype)) return c;
  if (int16_t c = three_way(a->level, b->level)) return c;
  if (int16_t c = three_way(a->style, b->style)) return c;
  if (int16_t c = three_way(a->attribute5, b->attribute5)) return c;
  if (int c = a->face.compare(b->face)) return c < 0 ? -1 : 1;
  if (int16_t c = three_way(a->font_size, b->font_size)) return c;
  if (int16_t c = three_way(a->face_flags, b->face_flags)) return c;
  if (int16_t c = three_way(a->color, b->color)) return c;
  if (a->kind == 1 || a->kind == 4 || a->kind == 7) return compare_boxes(*a, *b);
  return 0;
}

epsf_t* eps_item_tree::new_item() {
  if (blocks_.empty() || blocks_.back().size == blocks_.back().room) {
    std::unique_ptr<epsf_t[]> items(new (std::nothrow) epsf_t[k_block_items]);
    if (!items) return nullptr;
    blocks_.push_back({std::move(items), 0, k_block_items});
  }
  block& last = blocks_.back();
  return &last.items[last.size++];
}

bool eps_item_tree::link(epsf_t* item) {
  epsf_t* entry = nullptr;
  if (tree_.find(item, &entry) && entry) {
    entry->last->next = item;
    entry->last = item;
  } else {
    if (!tree_.insert(item)) return false;
    entry = item;
  }
  entry_of_.push_back(entry);
  return true;
}

namespace {

// Calls f(tree node) for every entry, in order.
template <class F>
void walk_nodes(rb_node<epsf_t*>* n, F& f) {
  while (n) {
    walk_nodes(n->left, f);
    f(n);
    n = n->right;
  }
}

}  // namespace

bool eps_item_tree::pack_chains() {
  size_t count = 0;
  for (const block& b : blocks_) count += b.size;
  if (count == 0 || count != entry_of_.size()) return count == 0;
  std::unique_ptr<epsf_t[]> packed(new (std::nothrow) epsf_t[count]);
  if (!packed) return false;
  // The chains in the tree's order; each entry's `order` holds its chain's
  // index until the items have moved. Sizes from the list of entries, read
  // in order, rather than by walking each chain through memory.
  struct chain {
    epsf_t* entry;
    uint32_t order;
    size_t size;
    size_t next_slot;
  };
  std::vector<chain> chains;
  rb_node<epsf_t*>* first = root();
  auto list = [&](rb_node<epsf_t*>* n) {
    chains.push_back({n->item, n->item->order, 0, 0});
    n->item->order = static_cast<uint32_t>(chains.size() - 1);
  };
  walk_nodes(first, list);
  for (const epsf_t* entry : entry_of_) ++chains[entry->order].size;
  size_t slot = 0;
  for (chain& c : chains) {
    c.next_slot = slot;
    slot += c.size;
  }
  // Every item to its chain's next slot, read in the order collected: a chain's
  // items keep their order, and each chain is written as one run.
  size_t index = 0;
  for (block& b : blocks_) {
    for (size_t i = 0; i < b.size; ++i, ++index) {
      epsf_t& from = b.items[i];
      chain& c = chains[entry_of_[index]->order];
      epsf_t& to = packed[c.next_slot++];
      to = std::move(from);
    }
  }
  for (size_t i = 0; i < chains.size(); ++i) {
    const size_t end = chains[i].next_slot;
    const size_t begin = end - chains[i].size;
    epsf_t* entry = &packed[begin];
    entry->order = chains[i].order;
    for (size_t k = begin; k < end; ++k) {
      packed[k].next = k + 1 < end ? &packed[k + 1] : nullptr;
      packed[k].ahead = k + k_item_lookahead < end ? &packed[k + k_item_lookahead] : nullptr;
      packed[k].last = &packed[k];
    }
    entry->last = &packed[end - 1];
    chains[i].entry = entry;
  }
  size_t next_chain = 0;
  auto relink = [&](rb_node<epsf_t*>* n) { n->item = chains[next_chain++].entry; };
  walk_nodes(first, relink);
  blocks_.clear();
  blocks_.push_back({std::move(packed), count, count});
  entry_of_.clear();
  for (size_t i = 0; i < chains.size(); ++i) {
    epsf_t* entry = chains[i].entry;
    for (size_t k = 0; k < chains[i].size; ++k) entry_of_.push_back(entry);
  }
  return true;
}

epsf_t* eps_item_tree::add(const ceqn& doc, ceq* node, const myrect& box, uint32_t order, uint32_t depth) {
  epsf_t* item = new_item();
  if (!item) return nullptr;
  fill_eps_item(*item, doc, node, box, order);
  item->depth = depth;
  return link(item) ? item : nullptr;
}
