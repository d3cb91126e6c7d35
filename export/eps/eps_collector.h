#pragma once
// Turns a laid-out equation into drawable items with absolute boxes.
#include <cstdint>
#include <vector>

#include "core/base/mypoint.h"
#include "core/base/myrect.h"
#include "core/services/color_use.h"

class ceq;
class ceqn;
class eps_item_tree;

// What an export needs of every node besides its items, gathered on the
// collector's walk instead of two more walks of a large tree: the colours in
// use (the EPS colour table) and the nudged nodes (the document's box). A
// phantom's content is not drawn, yet it counts for both.
struct eps_tree_facts {
  bool with_colors = true;  // the SVG export needs no colour table
  color_id_set colors;
  std::vector<ceq*> nudged;
};

class eps_collector {
 public:
  // With `facts`, the walk gathers them as well.
  eps_collector(const ceqn& doc, eps_item_tree& tree, eps_tree_facts* facts = nullptr)
      : doc_(doc), tree_(tree), facts_(facts) {}

  // Adds the items of the node and its subtree; `origin` is the top-left
  // corner of the parent's absolute box (for the root: the root box's own
  // corner). The nodes are only read.
  // False when an item cannot be allocated or the tree is too deep.
  bool collect(ceq* node, mypoint origin);

 private:
  bool collect_node(ceq* node, mypoint origin, int32_t depth);
  // `depth`: the node's depth below the root (it orders the backgrounds).
  bool add(ceq* node, const myrect& box, int32_t depth);
  // `at`: the matrix's or the character's absolute box.
  bool add_matrix_rules(ceq* matrix, const myrect& at, int32_t depth);
  bool add_accents(ceq* character, const myrect& at, int32_t depth);
  void note_facts(ceq* node);

  const ceqn& doc_;
  eps_item_tree& tree_;
  eps_tree_facts* facts_;
  uint32_t order_ = 0;
};
