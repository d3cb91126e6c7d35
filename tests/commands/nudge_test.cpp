// Nudges: the step, the limit, the nudge list, and undo that puts back every
// node's exact offset.
#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "tests/commands/command_fixture.h"

namespace {

using Nudge = CommandTest;

TEST_F(Nudge, StepIsOnePixelAtTheZoom) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ed->select_range(ed->root, nullptr, ed->root, a);
  ASSERT_TRUE(ed->nudge_right());
  EXPECT_EQ(a->nudge.x, 8);  // zoom 400
  ed->set_view_rate(100);
  ASSERT_TRUE(ed->nudge_down());
  EXPECT_EQ(a->nudge.y, 32);
  ASSERT_TRUE(ed->undo());
  ASSERT_TRUE(ed->undo());
  EXPECT_TRUE(a->nudge.is_zero());
  EXPECT_FALSE(ed->nudges.contains(a));
  ASSERT_TRUE(ed->redo());
  EXPECT_TRUE(ed->nudges.contains(a));
}

TEST_F(Nudge, WithoutASelectionNothingMoves) {
  load("\\B{\\C(ab)}");
  ed->set_caret(ed->root, ed->root->child);
  EXPECT_FALSE(ed->nudge_left());
  EXPECT_FALSE(ed->set_nudge(5, 5));
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(Nudge, LimitBeepsPerAxisAndUndoRestoresTheExactOffset) {
  load("\\B{\\C(ab)}");
  ed->set_view_rate(100);
  ceq* a = ed->root->child;
  ceq* b = a->next;
  b->nudge.set(950, 0);
  ed->nudges.add(b);
  ed->select_range(ed->root, nullptr, ed->root, b);
  // a moves by the whole step, b is refused at the limit.
  ASSERT_TRUE(ed->nudge_right());
  EXPECT_EQ(a->nudge.x, 32);
  EXPECT_EQ(b->nudge.x, 950);
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::beep), 1u);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(a->nudge.x, 0);
  EXPECT_EQ(b->nudge.x, 950);  // not 950 - 32
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(a->nudge.x, 32);
  EXPECT_EQ(b->nudge.x, 950);
}

TEST_F(Nudge, SetClampsAndUndoPutsBackEachNodesOwnOffset) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ceq* b = a->next;
  b->nudge.set(3, 0);
  ed->nudges.add(b);
  ed->select_range(ed->root, nullptr, ed->root, b);
  ASSERT_TRUE(ed->set_nudge(10, 0));
  EXPECT_EQ(a->nudge.x, 10);
  EXPECT_EQ(b->nudge.x, 10);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(a->nudge.x, 0);  // a move by the end item's difference would leave 3
  EXPECT_EQ(b->nudge.x, 3);
  ASSERT_TRUE(ed->set_nudge(-1000, 0));
  EXPECT_EQ(a->nudge.x, -960);
  EXPECT_GE(notes->count(vq::platform::recording_notifier::kind::beep), 1u);
  ASSERT_TRUE(ed->set_nudge(0, 0));
  EXPECT_FALSE(ed->nudges.contains(a));
}

TEST_F(Nudge, SelectionOffsetIsSharedOrNone) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ceq* b = a->next;
  ed->select_range(ed->root, nullptr, ed->root, b);
  ASSERT_TRUE(ed->set_nudge(7, -2));
  mypoint p;
  ASSERT_TRUE(ed->get_selection_nudge(p));
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, -2);
  b->nudge.set(1, 1);
  EXPECT_FALSE(ed->get_selection_nudge(p));
}

}  // namespace
