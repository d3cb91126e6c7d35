// The layout driver: flags after the passes, full relayout after a zoom
// change, and partial relayout giving the same geometry as a full one.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/layout/relayout.h"
#include "core/layout/row_tail.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_box.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using relayout = layout_test;

constexpr uint32_t k_layout_flags = ceq_flag_new | ceq_flag_laid_out | ceq_flag_needs_layout;

TEST(size_levels, ScriptAndOperatorLevels) {
  // clang-format off
  const int32_t script[11]   = {1, 2, 10, 4, 4, 5, 6, 7, 9, 9, 10};
  const int32_t operator_[11] = {3, 4, 4, 3, 4, 5, 6, 7, 8, 9, 10};
  // clang-format on
  for (int32_t level = 0; level <= 10; ++level) {
    EXPECT_EQ(next_script_level(level), script[level]) << level;
    EXPECT_EQ(operator_level_for(level), operator_[level]) << level;
  }
}

TEST_F(relayout, FirstRelayoutLaysOutEverything) {
  ceq* box = make_row("ab+c");
  doc.relayout(box);
  EXPECT_EQ(box->flags & k_layout_flags, ceq_flag_laid_out);
  for (ceq* c : children(box)) {
    EXPECT_EQ(c->flags & k_layout_flags, ceq_flag_laid_out);
    EXPECT_EQ(c->visited, 1);
  }
  EXPECT_EQ(static_cast<cinfo_box*>(box->info)->relayout_from, nullptr);
}

TEST_F(relayout, ZoomChangeLaysOutTheWholeTree) {
  ceq* box = make_row("a+b");
  doc.relayout(box);
  EXPECT_EQ(box->box.width(), 195);
  doc.zoom = 500;  // nothing marked, but the zoom differs from the last drawing
  doc.relayout(box);
  EXPECT_EQ(lefts(box), (std::vector<int32_t>{0, 38, 76}));  // 25 + quarter em 12.5 -> 13
  doc.layout_zoom = 500;
  doc.relayout(box);  // partial: nothing changes
  EXPECT_EQ(lefts(box), (std::vector<int32_t>{0, 38, 76}));
}

// Geometry of a whole tree, for comparing two layouts: each child where it
// stands (a long row's kept tail may still owe its boxes a shift).
std::vector<int32_t> geometry(const ceq* box) {
  std::vector<int32_t> g{box->box.left, box->box.top, box->box.right, box->box.bottom,
                         box->baseline, box->extent.left, box->extent.top, box->extent.right,
                         box->extent.bottom};
  for (const ceq* c = box->child; c; c = c->next) {
    const myrect b = placed_box(c);
    for (int32_t v : {b.left, b.top, b.right, b.bottom, c->baseline}) {
      g.push_back(v);
    }
  }
  return g;
}

// Scripted edits: inserts, deletes and replacements at random places, each
// followed by the flag pass and a partial relayout, must leave the same
// geometry as a full relayout of the same tree. Parentheses are taller than
// the other glyphs, so edits move the row's baseline and bottom both ways.
TEST_F(relayout, PartialMatchesFullAfterEdits) {
  ceq* box = make_row("x+sin2=y,1");
  doc.relayout(box);
  std::mt19937 rng(7);
  const char alphabet[] = "abnsi+=-,12()";
  for (int step = 0; step < 200; ++step) {
    SCOPED_TRACE(step);
    std::vector<ceq*> kids = children(box);
    const size_t at = rng() % kids.size();
    const unsigned op = rng() % 4;
    if (kids.size() > 1 && op == 0) {
      ceq* gone = kids[at];
      ceq* neighbour = gone->next ? gone->next : gone->prev;
      remove_node_tree(gone);
      invalidate_upwards(neighbour);
    } else if (op == 1) {  // typing over a one-character selection
      ceq* typed = celem_char::make_node(celem_char::plain,
                                         alphabet[rng() % (sizeof(alphabet) - 1)]);
      insert_after(kids[at], typed);
      remove_node_tree(kids[at]);
      invalidate_upwards(typed);
    } else {
      ceq* ch = celem_char::make_node(celem_char::plain,
                                      alphabet[rng() % (sizeof(alphabet) - 1)]);
      insert_after(kids[at], ch);
      invalidate_upwards(ch);
    }
    doc.relayout(box);
    const std::vector<int32_t> partial = geometry(box);
    doc.relayout_full(box);
    ASSERT_EQ(partial, geometry(box));
  }
}

// An edit in the middle re-places the row from the child before it: the
// children further left are not walked again (a marker moved on one of them
// stays), and the children after the insertion move right by its advance.
TEST_F(relayout, PrefixIsNotWalkedAgain) {
  // Digits: letters before a typed letter are restyled (they may start a
  // function name) and so are laid out again.
  ceq* box = make_row("123456");
  doc.relayout(box);
  const std::vector<int32_t> before = lefts(box);
  std::vector<ceq*> kids = children(box);
  insert_after(kids[3], celem_char::make_node(celem_char::plain, '7'));
  invalidate_upwards(kids[3]->next);
  kids[1]->box.offset(1000, 0);
  doc.relayout(box);
  const std::vector<int32_t> after = lefts(box);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1] + 1000);
  EXPECT_EQ(after[3], before[3]);
  EXPECT_EQ(after[4], before[4]);       // the new 7
  EXPECT_EQ(after[5], before[4] + 50);  // 5 moved right by one advance
}

TEST_F(relayout, MarkSubtreeClearingLaidOutAsksForLayout) {
  ceq* box = make_row("ab");
  doc.relayout(box);
  doc.mark_subtree(box, ceq_flag_laid_out, false);
  for (ceq* n : {box, box->child, box->child->next}) {
    EXPECT_EQ(n->flags & (ceq_flag_laid_out | ceq_flag_needs_layout), ceq_flag_needs_layout);
  }
}

}  // namespace
}  // namespace vq::test
