// Drawable items: what the collector makes of a tree and the order of the
// item tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_collector.h"
#include "export/eps/epsf_item.h"
#include "tests/support/fake_services.h"

namespace {

class eps_items : public ::testing::Test {
 protected:
  void SetUp() override { vq::test::install_fake_services(); }
  void TearDown() override {
    delete_node_tree(root_);
    vq::test::reset_fake_services();
  }
  ceq* add(ceq* parent, int32_t kind, int32_t subtype, int32_t value, const myrect& box) {
    ceq* n = ceq::create(kind, subtype, value);
    n->box = box;
    if (!parent) return root_ = n;
    n->parent = parent;
    if (!parent->child) {
      parent->child = n;
    } else {
      ceq* last = parent->child;
      while (last->next) last = last->next;
      last->next = n;
      n->prev = last;
    }
    return n;
  }
  // (kind, node) of every item in tree order, chains expanded.
  std::vector<std::pair<int32_t, ceq*>> items() {
    eps_item_tree tree;
    eps_collector collector(doc_, tree);
    EXPECT_TRUE(collector.collect(root_, {root_->box.left, root_->box.top}));
    std::vector<std::pair<int32_t, ceq*>> out;
    tree.for_each_chain([&](epsf_t* first) {
      for (epsf_t* p = first; p; p = p->next) out.emplace_back(p->node->kind, p->node);
    });
    return out;
  }

  ceqn_editor doc_;
  ceq* root_ = nullptr;
};

TEST_F(eps_items, CharactersOfOneFontFormOneChainInCollectionOrder) {
  ceq* box = add(nullptr, ceq_kind_box, 0, 0, myrect(0, 0, 1000, 500));
  ceq* a = add(box, ceq_kind_char, 0, 'a', myrect(0, 0, 100, 100));
  ceq* inner = add(box, ceq_kind_box, 0, 0, myrect(100, 0, 300, 100));
  ceq* b = add(inner, ceq_kind_char, 0, 'b', myrect(0, 0, 100, 100));
  ceq* c = add(box, ceq_kind_char, 0, 'c', myrect(300, 0, 400, 100));
  // A box with neither a background nor a rule under it draws nothing: no
  // item of its own, while what it holds still is.
  ceq* plain = add(box, ceq_kind_box, 0, 0, myrect(400, 0, 500, 100));
  ceq* d = add(plain, ceq_kind_char, 0, 'd', myrect(0, 0, 100, 100));
  box->frame_color = 2;
  inner->flags |= ceq_flag_frame_4;
  eps_item_tree tree;
  eps_collector collector(doc_, tree);
  ASSERT_TRUE(collector.collect(root_, {0, 0}));
  std::vector<epsf_t*> chains;
  tree.for_each_chain([&](epsf_t* first) { chains.push_back(first); });
  ASSERT_EQ(chains.size(), 3u);  // two boxes, one chain of characters
  EXPECT_EQ(chains[0]->node, box);  // outer box first
  EXPECT_EQ(chains[1]->node, inner);
  std::vector<ceq*> characters;
  for (epsf_t* p = chains[2]; p; p = p->next) characters.push_back(p->node);
  EXPECT_EQ(characters, (std::vector<ceq*>{a, b, c, d}));
  EXPECT_EQ(chains[1]->box.left, 100);
  EXPECT_EQ(chains[2]->next->box.left, 100);  // absolute: inner box's left added
  EXPECT_EQ(chains[2]->next->next->next->box.left, 400);
  EXPECT_EQ(box->box.left, 0);               // boxes are moved back
  EXPECT_EQ(inner->box.left, 100);
  EXPECT_EQ(plain->box.left, 400);
}

TEST_F(eps_items, ALongRowKeepsEveryItemAndItsBoxAcrossTheTreesBlocks) {
  // More items than one block of the tree holds: characters of one font
  // chain in collection order, and the boxes of glyphs stay their own.
  ceq* box = add(nullptr, ceq_kind_box, 0, 0, myrect(0, 0, 100000, 500));
  std::vector<ceq*> chars;
  for (int32_t i = 0; i < 600; ++i) {
    chars.push_back(add(box, ceq_kind_char, 0, 'a' + i % 26, myrect(i * 100, 0, i * 100 + 90, 100)));
    if (i % 2) add(box, ceq_kind_variable, 22, 1, myrect(i * 100, 200, i * 100 + 50, 300));
  }
  eps_item_tree tree;
  eps_collector collector(doc_, tree);
  ASSERT_TRUE(collector.collect(root_, {0, 0}));
  std::vector<epsf_t*> chains;
  tree.for_each_chain([&](epsf_t* first) { chains.push_back(first); });
  ASSERT_EQ(chains.size(), 1u + 300u);  // one chain of characters, each glyph (the row draws nothing)
  std::vector<ceq*> in_chain;
  for (epsf_t* p = chains[0]; p; p = p->next) {
    EXPECT_EQ(p->box.left, p->node->box.left);
    EXPECT_EQ(p->box.right, p->node->box.right);
    in_chain.push_back(p->node);
  }
  EXPECT_EQ(in_chain, chars);
  for (size_t i = 1; i < chains.size(); ++i) {
    EXPECT_EQ(chains[i]->next, nullptr);
    EXPECT_EQ(chains[i]->box.left, static_cast<int32_t>(2 * i - 1) * 100);  // left to right
  }
}

TEST_F(eps_items, PackedChainsKeepTheirItemsInOrderAndLookAhead) {
  // Three fonts' characters interleaved over several blocks: packing lays
  // each chain out as one run and changes no chain.
  std::vector<ceq*> nodes;
  eps_item_tree tree;
  for (int32_t i = 0; i < 700; ++i) {
    ceq* n = ceq::create(ceq_kind_char, 0, 'a' + i % 26);
    n->style = i % 3;
    nodes.push_back(n);
    ASSERT_TRUE(tree.add(doc_, n, myrect(i, 0, i + 1, 1), static_cast<uint32_t>(i), 1));
  }
  auto chains = [&] {
    std::vector<std::vector<ceq*>> out;
    tree.for_each_chain([&](epsf_t* first) {
      out.emplace_back();
      for (epsf_t* p = first; p; p = p->next) out.back().push_back(p->node);
    });
    return out;
  };
  const auto before = chains();
  ASSERT_EQ(before.size(), 3u);
  ASSERT_TRUE(tree.pack_chains());
  EXPECT_EQ(chains(), before);
  tree.for_each_chain([&](epsf_t* first) {
    std::vector<epsf_t*> run;
    for (epsf_t* p = first; p; p = p->next) run.push_back(p);
    for (size_t k = 0; k < run.size(); ++k) {
      if (k > 0) EXPECT_EQ(run[k], run[k - 1] + 1);  // side by side
      const size_t ahead = k + k_item_lookahead;
      EXPECT_EQ(run[k]->ahead, ahead < run.size() ? run[ahead] : nullptr);
    }
  });
  // Items added afterwards join their chains at the end.
  ceq* late = ceq::create(ceq_kind_char, 0, 'z');
  late->style = 1;
  ASSERT_TRUE(tree.add(doc_, late, myrect(800, 0, 801, 1), 800, 1));
  auto after = chains();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[1].back(), late);
  after[1].pop_back();
  EXPECT_EQ(after, before);
  ASSERT_TRUE(tree.pack_chains());
  EXPECT_EQ(chains()[1].back(), late);
  for (ceq* n : nodes) delete n;
  delete late;
}

TEST_F(eps_items, AccentsComeBeforeTheirCharacterAndNudgesMoveItems) {
  ceq* box = add(nullptr, ceq_kind_box, 0, 0, myrect(0, 0, 1000, 500));
  ceq* x = add(box, ceq_kind_char, 0, 'x', myrect(200, 100, 300, 200));
  auto* info = new cinfo_char;
  x->info = info;
  ceq* dot = ceq::create(ceq_kind_accent, 0, 0);
  ceq* bar = ceq::create(ceq_kind_accent, 0, 0);
  dot->box.set(10, -50, 20, -40);
  info->accents = dot;
  dot->next_accent = bar;
  x->nudge.set(32, 0);
  // One chain of accents in the character's accent order (the tree puts
  // node kinds in order, so characters come before accents).
  const auto order = items();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].second, x);
  EXPECT_EQ(order[1].second, dot);
  EXPECT_EQ(order[2].second, bar);
  dot->nudge.set(5, 7);
  eps_item_tree tree;
  eps_collector collector(doc_, tree);
  ASSERT_TRUE(collector.collect(root_, {0, 0}));
  tree.for_each_chain([&](epsf_t* first) {
    if (first->node == dot) {
      EXPECT_EQ(first->box.left, 200 + 32 + 10 + 5);
      EXPECT_EQ(first->box.top, 100 - 50 + 7);
    }
  });
  delete_node_tree(dot);
  delete_node_tree(bar);
  info->accents = nullptr;
}

TEST_F(eps_items, MatrixRulesAndFilledFramesBecomeItems) {
  ceq* box = add(nullptr, ceq_kind_box, 0, 0, myrect(0, 0, 1000, 500));
  ceq* matrix = add(box, ceq_kind_template, ceq_subtype_matrix, 0, myrect(100, 100, 900, 400));
  add(matrix, ceq_kind_box, 0, 0, myrect(0, 0, 10, 10));
  auto* m = new cinfo_matrix;
  matrix->info = m;
  m->rows = 2;
  m->columns = 3;
  ceq* c0 = ceq::create(ceq_kind_variable, 22, 10);
  ceq* c1 = ceq::create(ceq_kind_variable, 22, 10);
  ceq* r0 = ceq::create(ceq_kind_variable, 23, 10);
  c0->box.set(300, 0, 310, 300);
  c1->box.set(600, 0, 610, 300);
  r0->box.set(0, 150, 800, 160);
  m->set_column_line(0, 0, 1, c0);
  m->set_column_line(1, 0, 1, c1);
  m->set_row_line(0, 0, 2, r0);
  ceq* frame = add(box, ceq_kind_template, 57, 0, myrect(0, 0, 50, 50));
  add(frame, ceq_kind_box, 0, 0, myrect(0, 0, 10, 10));
  ceq* glyph = add(frame, ceq_kind_variable, 38, 32, myrect(0, 0, 50, 50));
  auto count = [&](int32_t kind) {
    const auto order = items();
    return std::count_if(order.begin(), order.end(), [&](const auto& p) { return p.first == kind; });
  };
  EXPECT_EQ(count(ceq_kind_variable), 4);  // three rules and the frame glyph
  EXPECT_EQ(count(ceq_kind_template), 0);  // no fill colour: no fill item
  glyph->frame_color = 3;
  EXPECT_EQ(count(ceq_kind_template), 1);
  // Records past the last gap are never laid out (nor drawn on the screen).
  ceq* c2 = ceq::create(ceq_kind_variable, 22, 10);
  ceq* r1 = ceq::create(ceq_kind_variable, 23, 10);
  m->set_column_line(2, 0, 1, c2);
  m->set_row_line(1, 0, 2, r1);
  EXPECT_EQ(count(ceq_kind_variable), 4);
  for (ceq* g : {c0, c1, r0, c2, r1}) delete_node_tree(g);
  m->set_column_line(0, 0, 0, nullptr);
  m->set_column_line(1, 0, 0, nullptr);
  m->set_column_line(2, 0, 0, nullptr);
  m->set_row_line(0, 0, 0, nullptr);
  m->set_row_line(1, 0, 0, nullptr);
}

TEST_F(eps_items, BackgroundsArePaintedOuterFirstWhateverTheirKeys) {
  // A filled frame around a box with a background around a box with another
  // (the innermost of a lower colour id, which sorts first among equals).
  ceq* box = add(nullptr, ceq_kind_box, 0, 0, myrect(0, 0, 1000, 500));
  ceq* frame = add(box, ceq_kind_template, 57, 0, myrect(0, 0, 900, 400));
  ceq* content = add(frame, ceq_kind_box, 0, 0, myrect(50, 50, 850, 350));
  ceq* glyph = add(frame, ceq_kind_variable, 38, 32, myrect(0, 0, 900, 400));
  glyph->frame_color = 3;
  content->frame_color = 5;
  content->color = 4;
  ceq* inner = add(content, ceq_kind_box, 0, 0, myrect(100, 100, 300, 200));
  inner->frame_color = 6;
  add(inner, ceq_kind_char, 0, 'x', myrect(0, 0, 100, 100));
  std::vector<ceq*> backgrounds;
  for (const auto& [kind, node] : items()) {
    if (node == frame || node == content || node == inner) backgrounds.push_back(node);
  }
  EXPECT_EQ(backgrounds, (std::vector<ceq*>{frame, content, inner}));
  // Everything else is drawn over all of them.
  const auto order = items();
  EXPECT_EQ(order.back().second, glyph);
}

TEST_F(eps_items, GlyphOrderDoesNotDependOnInsertionOrder) {
  // Boxes that contain each other, overlap, touch and coincide.
  const myrect boxes[] = {{0, 0, 100, 100}, {10, 10, 50, 50}, {0, 0, 100, 100}, {50, 0, 150, 60}, {0, 60, 40, 100},
                          {10, 10, 60, 40}, {10, 10, 40, 60}, {5, 0, 50, 200}, {0, 5, 200, 50}};
  std::vector<ceq*> nodes;
  for (size_t i = 0; i < std::size(boxes); ++i) nodes.push_back(ceq::create(ceq_kind_variable, 22, 1));
  auto order_of = [&](std::vector<size_t> insertion) {
    eps_item_tree tree;
    for (size_t i : insertion) tree.add(doc_, nodes[i], boxes[i], static_cast<uint32_t>(i), 0);
    std::vector<ceq*> out;
    tree.for_each_chain([&](epsf_t* first) {
      for (epsf_t* p = first; p; p = p->next) out.push_back(p->node);
    });
    return out;
  };
  std::vector<size_t> insertion(std::size(boxes));
  for (size_t i = 0; i < insertion.size(); ++i) insertion[i] = i;
  const std::vector<ceq*> first = order_of(insertion);
  ASSERT_EQ(first.size(), std::size(boxes));
  EXPECT_EQ(first[0], nodes[2]);  // of two equal boxes the later-collected (outer) one first
  EXPECT_EQ(first[1], nodes[0]);
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(insertion.begin(), insertion.end(), random);
    EXPECT_EQ(order_of(insertion), first);
  }
  // Containing boxes come before the boxes they contain.
  auto position = [&](size_t i) { return std::find(first.begin(), first.end(), nodes[i]) - first.begin(); };
  EXPECT_LT(position(0), position(1));
  EXPECT_LT(position(0), position(5));
  for (ceq* n : nodes) delete n;
}

TEST_F(eps_items, ABoxBeforeTheBoxesItContainsFromTheSameCorner) {
  // Containing box first whichever was collected first, also when the two
  // share their top-left corner (and so their left and top keys).
  const struct {
    myrect outer, inner;
  } pairs[] = {
      {{0, 0, 100, 100}, {0, 0, 50, 50}},    // narrower and shorter
      {{0, 0, 100, 100}, {0, 0, 100, 50}},   // shorter only
      {{0, 0, 100, 100}, {0, 0, 50, 100}},   // narrower only
      {{20, 30, 90, 80}, {20, 30, 89, 79}},  // away from the origin, one unit in
  };
  for (int32_t kind : {ceq_kind_box, ceq_kind_template, ceq_kind_variable}) {
    for (const auto& p : pairs) {
      SCOPED_TRACE("kind " + std::to_string(kind) + ", inner right " + std::to_string(p.inner.right) +
                   " bottom " + std::to_string(p.inner.bottom));
      ceq* outer_node = ceq::create(kind, 22, 1);
      ceq* inner_node = ceq::create(kind, 22, 1);
      // Collected before the outer one (as the walk collects children first) or
      // after it: the boxes alone decide.
      epsf_t outer, inner;
      fill_eps_item(outer, doc_, outer_node, p.outer, 1);
      fill_eps_item(inner, doc_, inner_node, p.inner, 2);
      EXPECT_EQ(compare_eps_items(&outer, &inner), -1);
      EXPECT_EQ(compare_eps_items(&inner, &outer), 1);
      for (const bool outer_first : {true, false}) {
        eps_item_tree tree;
        ASSERT_TRUE(tree.add(doc_, outer_first ? outer_node : inner_node, outer_first ? p.outer : p.inner, 1, 0));
        ASSERT_TRUE(tree.add(doc_, outer_first ? inner_node : outer_node, outer_first ? p.inner : p.outer, 2, 0));
        std::vector<ceq*> order;
        tree.for_each_chain([&](epsf_t* first) {
          for (epsf_t* q = first; q; q = q->next) order.push_back(q->node);
        });
        EXPECT_EQ(order, (std::vector<ceq*>{outer_node, inner_node}));
      }
      delete_node_tree(outer_node);
      delete_node_tree(inner_node);
    }
  }
}

TEST_F(eps_items, NullItemsCompareBelow) {
  epsf_t a;
  EXPECT_EQ(compare_eps_items(nullptr, &a), -1);
  EXPECT_EQ(compare_eps_items(&a, nullptr), -1);
}

}  // namespace
