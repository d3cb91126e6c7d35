// Hit tests and mouse presses at chosen points of a laid-out fraction.
// Geometry (fake fonts, device units): a 0-20, b 24-44, the fraction 49-109,
// e 114-134, all 50 high; lower box "12" at 56-102 x 46-96, upper box "3" at
// 68-90 x 0-50, the bar at 49-109 x 47-48.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/scripted_key_state.h"
#include "tests/editor/editor_fixture.h"
#include "tests/navigation/nav_support.h"

namespace {

constexpr const char* k_fraction = "\\B{\\C(ab)\\T(6){\\B{\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}";

class HitTest : public EditorTest {
 protected:
  void TearDown() override {
    vq::platform::reset_key_state();
    EditorTest::TearDown();
  }
  void hold_alt() {
    auto keys = std::make_unique<vq::platform::scripted_key_state>();
    keys->set_down(vq::platform::modifier_key::alt, true);
    vq::platform::set_key_state(std::move(keys));
  }
  ceq* fraction() { return nth_child(ed->root, 2); }
};

TEST_F(HitTest, ClickPutsTheCaretByThirdsOfEachItem) {
  struct point_case {
    int32_t x, y;
    const char* expected;
  };
  const point_case cases[] = {
      {5, 40, ":0"},      // first third of a: start of the box
      {6, 40, ":1"},      // from a third of a on: after a
      {29, 40, ":1"},     // b's first third still belongs to a
      {30, 40, ":2"},
      {60, 60, "2.0:0"},  // lower box, first third of "1"
      {70, 70, "2.0:1"},
      {75, 10, "2.1:1"},
      {50, 5, ":2"},      // inside the fraction but in no slot
      {500, 500, ":4"},   // the root box reaches far right and down
  };
  for (const point_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    load(k_fraction);
    ed->select_whole_equation();
    ed->actions().merge = 1;
    ed->root->flags |= ceq_flag_drawn;
    EXPECT_TRUE(ed->click({c.x, c.y}));
    EXPECT_EQ(caret_of(*ed), c.expected);
    EXPECT_EQ(ed->block_sel, 0);
    EXPECT_EQ(position_of(ed->root, ed->anchor_box, ed->anchor_item), c.expected);
    EXPECT_EQ(ed->actions().merge, 0);
    EXPECT_EQ(ed->root->flags & ceq_flag_drawn, 0u);
  }
}

TEST_F(HitTest, HitTestInBoxRefusesPointsOutsideAChildBox) {
  load(k_fraction);
  ceq* lower = nth_child(fraction(), 0);
  const mypoint origin{49, 0};  // the fraction's absolute origin
  ceq* item = nullptr;
  EXPECT_TRUE(ed->hit_test_in_box(lower, origin, {100, 90}, false, item));
  EXPECT_EQ(item, lower->child->next);
  EXPECT_FALSE(ed->hit_test_in_box(lower, origin, {40, 90}, false, item));
  EXPECT_EQ(item, nullptr);
  EXPECT_FALSE(ed->hit_test_in_box(fraction(), origin, {60, 60}, false, item)) << "not a box";
}

TEST_F(HitTest, AltClickSelectsAGlyphOrTheWholeBox) {
  load(k_fraction);
  hold_alt();
  ASSERT_TRUE(ed->click({52, 47}));
  EXPECT_TRUE(ed->is_object_selection());
  EXPECT_EQ(ed->cur_item, nth_child(fraction(), 2));
  EXPECT_EQ(ed->cur_box, ed->root);
  EXPECT_EQ(ed->anchor_box, nullptr);
  // Right and Left put the caret after and before the fraction.
  ed->go_right();
  EXPECT_EQ(caret_of(*ed), ":3");
  ASSERT_TRUE(ed->click({52, 47}));
  ed->go_left();
  EXPECT_EQ(caret_of(*ed), ":2");
  // On no glyph: the whole box under the point, both items null.
  ASSERT_TRUE(ed->click({10, 40}));
  EXPECT_FALSE(ed->is_object_selection());
  EXPECT_EQ(selection_of(*ed), ":0 - :0");
  // Where the bar crosses the lower slot the slot wins.
  ASSERT_TRUE(ed->click({80, 47}));
  EXPECT_EQ(selection_of(*ed), "2.0:0 - 2.0:0");
}

TEST_F(HitTest, AltClickedSlotKeepsItsContentForTheNextInsertion) {
  // A whole non-root box: what goes in next stands in front of its nodes.
  load(k_fraction);
  hold_alt();
  ASSERT_TRUE(ed->click({70, 70}));
  EXPECT_EQ(selection_of(*ed), "2.0:0 - 2.0:0");
  vq::platform::reset_key_state();
  ed->type_character('x');
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(content(), "\\B{\\C(ab)\\T(6){\\B{\\C(x)\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}");
  EXPECT_EQ(caret_of(*ed), "2.0:1");
}

TEST_F(HitTest, ANudgedNodeIsHitWhereItIsDrawn) {
  load(k_fraction);
  ceq* t = fraction();
  t->nudge = {3200, 0};  // one point per percent of zoom to the right
  ed->nudges.add(t);
  myrect drawn;
  myrect extent;
  ed->get_absolute_rects_nudged(nth_child(t, 0), drawn, extent);
  ASSERT_GT(drawn.left, 140) << "drawn clear of the equation";
  ASSERT_TRUE(ed->click({drawn.left + 10, drawn.top + 10}));
  EXPECT_EQ(caret_of(*ed), "2.0:1");
  // Without its nudge the drawn place no longer takes the press.
  t->nudge = {0, 0};
  ASSERT_TRUE(ed->click({drawn.left + 10, drawn.top + 10}));
  EXPECT_EQ(caret_of(*ed), ":4");
}

TEST_F(HitTest, DragSelectsFromTheAnchorAndTakesTemplatesWhole) {
  load(k_fraction);
  ASSERT_TRUE(ed->click({10, 40}));
  ed->drag_to({40, 40});
  EXPECT_EQ(selection_of(*ed), ":1 - :2");
  ed->drag_to({70, 70});  // inside the fraction: the selection stays in the root box
  EXPECT_EQ(selection_of(*ed), ":1 - :3");
  ed->drag_to({12, 40});  // back to the anchor: no selection
  EXPECT_EQ(selection_of(*ed), "none");
  EXPECT_EQ(caret_of(*ed), ":1");

  // From inside the lower slot out to the left: the press lies left of the
  // fraction's centre, so the fraction is selected with b.
  ASSERT_TRUE(ed->click({70, 70}));
  ed->drag_to({10, 40});
  EXPECT_EQ(selection_of(*ed), ":2 - :1");
  // Staying inside the slot selects inside it.
  ed->drag_to({100, 90});
  EXPECT_EQ(selection_of(*ed), "2.0:1 - 2.0:2");
}

TEST_F(HitTest, DragWithoutAnAnchorOnlyRefreshes) {
  load(k_fraction);
  ed->anchor_box = nullptr;
  ed->actions().merge = 1;
  ed->drag_to({40, 40});
  EXPECT_EQ(selection_of(*ed), "none");
  EXPECT_EQ(caret_of(*ed), ":0");
  EXPECT_EQ(ed->actions().merge, 0);
}

}  // namespace
