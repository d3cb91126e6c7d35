/*
 * Checks the list that keeps one record for each nudged node, newest first. Records are hashed by
 * node id, so adding, finding and removing go by node. follow_tree brings the list in line with a
 * tree: it adds nodes that have a nudge and drops those that lost it or left the tree. The list
 * owns its records but not the nodes, which may be freed before it.
 */
#include "core/model/ceqn_nudge_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

std::vector<ceq*> order(const ceqn_nudge_list& list) {
  std::vector<ceq*> v;
  for (ceq_nudge* r = list.first(); r; r = list.after(r)) v.push_back(r->node);
  return v;
}

TEST(NudgeList, KeepsOneRecordPerNodeNewestFirst) {
  ceq a(ceq_kind_char, 0, 'a'), b(ceq_kind_char, 0, 'b'), c(ceq_kind_char, 0, 'c');
  ceqn_nudge_list list;
  list.add(&a);
  list.add(&b);
  // A second add neither duplicates nor moves the record: a stays last in the order below.
  list.add(&a);  // already present
  list.add(nullptr);
  EXPECT_EQ(list.count(), 2u);
  list.add(&c);
  EXPECT_EQ(order(list), (std::vector<ceq*>{&c, &b, &a}));

  EXPECT_TRUE(list.remove(&b));
  EXPECT_FALSE(list.remove(&b));
  EXPECT_FALSE(list.remove(nullptr));
  EXPECT_EQ(order(list), (std::vector<ceq*>{&c, &a}));
  EXPECT_TRUE(list.contains(&a));
  EXPECT_FALSE(list.contains(&b));
  // The list deletes its records (leak checkers watch), never the nodes.
}

TEST(NudgeList, RecordHashesAsItsNode) {
  ceq n(ceq_kind_box, 0, 0);
  ceq_nudge r(&n);
  // Record and node share a hash, so a node can serve directly as the key to its record.
  EXPECT_EQ(r.hash(), n.id);
  EXPECT_TRUE(r.equals(&n));
  EXPECT_FALSE(r.equals(nullptr));
  EXPECT_EQ(ceq_nudge().hash(), 0);
  EXPECT_TRUE(r.is_a("myhash"));
  EXPECT_FALSE(r.is_a("ceq"));
}

TEST(NudgeList, ManyNodesSurviveGrowth) {
  std::vector<ceq*> nodes;
  ceqn_nudge_list list;
  for (int i = 0; i < 100; ++i) {
    nodes.push_back(ceq::create(ceq_kind_char, 0, i));
    list.add(nodes.back());
  }
  EXPECT_EQ(list.count(), 100u);
  for (int i = 0; i < 100; i += 2) EXPECT_TRUE(list.remove(nodes[i]));
  EXPECT_EQ(list.count(), 50u);
  EXPECT_EQ(order(list).size(), 50u);
  // Fifty records still point at these nodes, so the list's destructor must not read them.
  for (ceq* n : nodes) delete n;
}

TEST(NudgeList, FollowsTheTreeWithoutReadingNodesThatLeftIt) {
  // root: a b (phantom: c) m (matrix with a row line glyph g); a has an accent.
  ceq* root = ceq::create(ceq_kind_box, 0, 0);
  ceq* a = ceq::create(ceq_kind_char, 0, 'a');
  auto* chars = new cinfo_char;
  a->info = chars;
  ceq* accent = ceq::create(ceq_kind_accent, 2, 0);
  chars->accents = accent;
  accent->parent = a;
  ceq* b = ceq::create(ceq_kind_char, 0, 'b');
  ceq* ph = ceq::create(ceq_kind_vphantom, 0, 0);
  auto* content = new cinfo_phantom;
  ph->info = content;
  content->content = ceq::create(ceq_kind_char, 0, 'c');
  ceq* m = ceq::create(ceq_kind_template, ceq_subtype_matrix, 0);
  auto* lines = new cinfo_matrix;
  m->info = lines;
  ceq* g = ceq::create(ceq_kind_variable, 23, 0);
  lines->set_row_line(0, 0, 1, g);
  set_children(root, a);
  append_siblings(a, b);
  append_siblings(a, ph);
  append_siblings(a, m);

  ceqn_nudge_list list;
  list.add(b);  // listed before the others are nudged
  b->nudge.set(1, 0);
  // These three hang from info objects, not from child links, and the walk has to find them there.
  for (ceq* n : {accent, content->content, g}) n->nudge.set(0, 2);
  list.follow_tree(root);
  EXPECT_EQ(list.count(), 4u);
  for (ceq* n : {b, accent, content->content, g}) EXPECT_TRUE(list.contains(n));
  // b was added first, so it stays last; dropping and re-adding it would have moved it forward.
  EXPECT_EQ(order(list).back(), b) << "a kept record keeps its place";

  // b leaves the tree and is freed; the phantom's content loses its nudge.
  unlink_node(b);
  // The list still holds a record for b, now freed. follow_tree must drop it by what the tree
  // contains, without looking into the node.
  delete_node_tree(b);
  content->content->nudge.set(0, 0);
  list.follow_tree(root);
  EXPECT_EQ(list.count(), 2u);
  EXPECT_TRUE(list.contains(accent));
  EXPECT_TRUE(list.contains(g));
  // A null tree has no nudged nodes, so the list ends up empty.
  list.follow_tree(nullptr);
  EXPECT_EQ(list.count(), 0u);
  delete_node_tree(root);
}

}  // namespace
