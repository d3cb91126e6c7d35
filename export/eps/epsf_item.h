#pragma once
// Drawable items of a laid-out equation and the sorted tree that groups them
// by font, size, style and colour, so that a writer selects each font and
// colour once for a whole chain of items.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/myrbtree.h"
#include "core/base/myrect.h"

class ceq;
class ceqn;

// One drawable item: the node and its absolute box (layout units, 1/32 pt at
// the export zoom). Items that compare equal hang from the tree entry
// through `next`, in the order they were collected.
struct epsf_t {
  myrect box;
  ceq* node = nullptr;
  epsf_t* next = nullptr;

  // Sort keys, taken from the node and the document when the item is made.
  uint32_t kind = 0;
  int32_t nudge_x = 0;
  int32_t nudge_y = 0;
  uint32_t subtype = 0;
  int32_t level = 0;
  uint32_t style = 0;
  uint32_t attribute5 = 0;  // the spacing class, fifth field of the attribute block
  std::string face;
  float font_size = 0.0f;
  uint32_t face_flags = 0;
  uint32_t color = 0;
  int32_t frame_code = 0;
  uint32_t depth = 0;       // the node's depth below the root
  uint32_t order = 0;       // collection order
  epsf_t* last = nullptr;   // the chain's last item (tree entries only)
  // Once the items are packed: the item k_item_lookahead places further on in
  // the chain, or null; a writer walking a long chain asks for its node early.
  const epsf_t* ahead = nullptr;
};

inline constexpr int k_item_lookahead = 8;

// Asks the memory for the node of the item `ahead` of this one, so that it has
// arrived when the walk gets there: a chain of a large equation visits every
// few nodes of a tree far larger than the cache.
inline void prefetch_item_ahead(const epsf_t* item) {
  if (const epsf_t* a = item->ahead) {
    const char* node = reinterpret_cast<const char*>(a->node);
    __builtin_prefetch(node);
    __builtin_prefetch(node + 64);
    __builtin_prefetch(node + 128);
    __builtin_prefetch(node + 192);
    __builtin_prefetch(node + 256);
  }
}

// Sets the item's node, box and order and its keys from the document.
void fill_eps_item(epsf_t& item, const ceqn& doc, ceq* node, const myrect& box, uint32_t order);

// The item order: node kind, nudge, subtype, size level, style, spacing
// class, face, font size, face flags and colour; then, for boxes, templates
// and glyphs only, outer boxes before the boxes they contain, left to right,
// top to bottom, larger fill colour ids first and later-collected (outer)
// nodes first, so that every two such items differ. Equal items (0) chain.
// Boxes and box templates (the backgrounds, row rules and frame fills) come
// first of all, by their depth in the tree and then by kind, so that no fill
// covers a background inside it.
int16_t compare_eps_items(epsf_t* a, epsf_t* b);

// The items live in blocks the tree holds, side by side in the order they were
// collected: a large equation makes one allocation per block, not one per
// item. Once collected, pack_chains() lays each chain out side by side, in the
// tree's order, so that a writer reads its items as one run of memory.
class eps_item_tree {
 public:
  eps_item_tree() : tree_(compare_eps_items) {}
  eps_item_tree(const eps_item_tree&) = delete;
  eps_item_tree& operator=(const eps_item_tree&) = delete;

  // A new item for the node at `depth` below the root, held by the tree,
  // joined to the chain of an equal entry or a new entry; null when memory
  // runs out.
  epsf_t* add(const ceqn& doc, ceq* node, const myrect& box, uint32_t order, uint32_t depth);
  // Moves every item so that each chain lies side by side in the tree's order
  // (same chains, same order within each); sets each item's `ahead`. Items
  // added later are not packed. False when memory runs out (nothing moved).
  bool pack_chains();
  // The tree's root node (its left link holds the first entry's subtree).
  rb_node<epsf_t*>* root() const { return tree_.root() ? tree_.root()->left : nullptr; }
  bool empty() const { return root() == nullptr; }

  // Calls f(first item of a chain) for every entry, in order.
  template <class F>
  void for_each_chain(F&& f) const {
    walk(root(), f);
  }

 private:
  template <class F>
  static void walk(rb_node<epsf_t*>* n, F& f) {
    while (n) {
      walk(n->left, f);
      f(n->item);
      n = n->right;
    }
  }

  static constexpr size_t k_block_items = 256;

  // Room for one more item; null when memory runs out.
  epsf_t* new_item();
  bool link(epsf_t* item);

  struct block {
    std::unique_ptr<epsf_t[]> items;
    size_t size = 0;  // items in use
    size_t room = 0;
  };
  std::vector<block> blocks_;
  // The entry whose chain each item joined, in the order the items were added.
  std::vector<epsf_t*> entry_of_;
  myrbtree<epsf_t*> tree_;
};
