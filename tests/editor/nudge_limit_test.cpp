// A nudge moves a node at most 960 units (30 points) along each axis: a step
// or a setting that reaches the limit is taken, one that would pass it is
// refused (a step) or held at the limit (a setting), with the error beep.
#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "tests/editor/editor_fixture.h"

namespace {

using NudgeLimit = EditorTest;
using vq::platform::recording_notifier;

TEST_F(NudgeLimit, AStepReachesTheLimitAndNoFurther) {
  load("\\B{\\C(x)}");
  ceq* x = ed->root->child;
  ASSERT_NE(x, nullptr);
  ed->nudge_node_by(x, 960, -960);
  EXPECT_EQ(x->nudge.x, 960);
  EXPECT_EQ(x->nudge.y, -960);
  EXPECT_EQ(notes->count(recording_notifier::kind::beep), 0u);
  ed->nudge_node_by(x, 1, -1);  // each axis one past it
  EXPECT_EQ(x->nudge.x, 960);
  EXPECT_EQ(x->nudge.y, -960);
  EXPECT_EQ(notes->count(recording_notifier::kind::beep), 2u);
  ed->nudge_node_by(x, -1, 0);  // back inside: taken
  EXPECT_EQ(x->nudge.x, 959);
  EXPECT_EQ(notes->count(recording_notifier::kind::beep), 2u);
}

TEST_F(NudgeLimit, ASettingPastTheLimitIsHeldAtIt) {
  load("\\B{\\C(x)}");
  ceq* x = ed->root->child;
  ASSERT_NE(x, nullptr);
  ed->set_node_nudge(x, -960, 960);
  EXPECT_EQ(x->nudge.x, -960);
  EXPECT_EQ(x->nudge.y, 960);
  EXPECT_EQ(notes->count(recording_notifier::kind::beep), 0u);
  ed->set_node_nudge(x, 961, -961);
  EXPECT_EQ(x->nudge.x, 960);
  EXPECT_EQ(x->nudge.y, -960);
  EXPECT_EQ(notes->count(recording_notifier::kind::beep), 2u);
}

}  // namespace
