#include "core/model/ceqn_nudge_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model/ceq.h"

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
  for (ceq* n : nodes) delete n;
}

}  // namespace
