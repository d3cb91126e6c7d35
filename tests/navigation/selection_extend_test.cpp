// Shift+moves extend the selection from the anchor; plain moves collapse it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "tests/editor/editor_fixture.h"
#include "tests/navigation/nav_support.h"

namespace {

// The root's children are a, b, the fraction and e, so ":2" is just before the fraction, ":3" just
// after it, and "2.0" is its first slot, holding 1 and 2.
constexpr const char* k_fraction = "\\B{\\C(ab)\\T(6){\\B{\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}";
// Here the root holds line boxes instead of characters: "0:3" is the end of abc and "1:0" the
// start of de.
constexpr const char* k_lines = "\\M(2,0){\\B{\\C(abc)}\\B{\\C(de)}}";

using E = ceqn_editor;

// The keys are pressed in order, each through shift_press, and the results are checked after the
// last one. The selection is written anchor first, so a move to the left gives ":3 - :2".
struct extend_case {
  const char* text;
  const char* start;
  std::vector<nav_entry> keys;
  const char* selection;
  const char* caret;
};

class SelectionExtendTest : public EditorTest {};

TEST_F(SelectionExtendTest, ShiftMovesSelectFromTheAnchor) {
  const extend_case cases[] = {
      {k_fraction, ":1", {&E::go_right}, ":1 - :2", ":2"},
      // A template is stepped over whole.
      {k_fraction, ":1", {&E::go_right, &E::go_right}, ":1 - :3", ":3"},
      {k_fraction, ":3", {&E::go_left}, ":3 - :2", ":2"},
      // Back to the anchor: the selection collapses.
      {k_fraction, ":1", {&E::go_right, &E::go_left}, "none", ":1"},
      // Inside a slot, then out of it: the anchor is lifted to the fraction.
      {k_fraction, "2.0:1", {&E::go_left}, "2.0:1 - 2.0:0", "2.0:0"},
      {k_fraction, "2.0:1", {&E::go_left, &E::go_left}, ":3 - :2", ":2"},
      // Out to the right the fraction is selected as well.
      {k_fraction, "2.0:1", {&E::go_right, &E::go_right}, ":2 - :3", ":3"},
      {k_fraction, "2.0:1", {&E::go_right, &E::go_right, &E::go_right}, ":2 - :4", ":4"},
      // Over a line break.
      {k_lines, "0:2", {&E::go_right, &E::go_right}, "0:2 - 1:0", "1:0"},
      {k_lines, "1:1", {&E::go_up}, "1:1 - 0:2", "0:2"},
      {k_lines, "0:1", {&E::go_end}, "0:1 - 0:3", "0:3"},
  };
  for (const extend_case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + c.start);
    load(c.text);
    ASSERT_TRUE(place_caret(*ed, c.start));
    for (nav_entry key : c.keys) shift_press(*ed, key);
    EXPECT_EQ(selection_of(*ed), c.selection);
    EXPECT_EQ(caret_of(*ed), c.caret);
  }
}

// The second press brings the caret back to the anchor at ":1". Besides the selection, anchor_box
// must be cleared too; the next shift_press then takes its anchor from the caret.
TEST_F(SelectionExtendTest, ACollapsedExtensionDropsTheAnchor) {
  load(k_fraction);
  ASSERT_TRUE(place_caret(*ed, ":1"));
  shift_press(*ed, &E::go_right);
  shift_press(*ed, &E::go_left);
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(ed->anchor_box, nullptr);
  EXPECT_EQ(ed->extending, 0);
}

// The fraction is child 1. Leaving it to the left puts the caret at ":1", so the anchor must be
// lifted to the far side, ":2", for the fraction to lie inside the range; leaving to the right
// mirrors this. The second place_caret clears block_sel, which makes the next press take a new
// anchor.
TEST_F(SelectionExtendTest, ExtendingOutOfAnEmptySlotSelectsItsTemplate) {
  load("\\B{\\C(a)\\T(6){\\B{}\\B{}\\V(23)}}");
  ASSERT_TRUE(place_caret(*ed, "1.0:0"));
  shift_press(*ed, &E::go_left);
  EXPECT_EQ(selection_of(*ed), ":2 - :1");
  ASSERT_TRUE(place_caret(*ed, "1.0:0"));
  shift_press(*ed, &E::go_right);
  EXPECT_EQ(selection_of(*ed), ":1 - :2");
  EXPECT_EQ(caret_of(*ed), ":2");
}

// sel_start may come after sel_end in the equation. The caret expected after a key follows
// equation order: ":3" to ":1" with go_left gives ":1", the same as the range given forwards.
struct collapse_case {
  const char* text;
  const char* sel_start;
  const char* sel_end;
  nav_entry key;
  const char* caret;
};

TEST_F(SelectionExtendTest, PlainKeysCollapseTheSelection) {
  const collapse_case cases[] = {
      {k_fraction, ":1", ":3", &E::go_left, ":1"},
      {k_fraction, ":3", ":1", &E::go_left, ":1"},
      {k_fraction, ":1", ":3", &E::go_right, ":3"},
      {k_fraction, ":3", ":1", &E::go_right, ":3"},
      {k_fraction, ":0", ":3", &E::go_right, ":3"},
      {k_fraction, ":0", ":3", &E::go_home, ":0"},
      {k_fraction, ":1", ":3", &E::go_down, ":3"},
      {k_fraction, ":1", ":3", &E::go_up, ":1"},
      {k_fraction, ":1", ":3", &E::go_top, ":1"},
      {k_fraction, ":1", ":3", &E::go_bottom, ":3"},
      {k_fraction, ":2", ":2", &E::go_end, ":0"},  // an empty range: the box's start
      {k_lines, "1:1", "0:2", &E::go_left, "0:2"},
      {k_lines, "1:1", "0:2", &E::go_right, "1:1"},
  };
  for (const collapse_case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.sel_start + " - " + c.sel_end);
    load(c.text);
    // place_caret serves here to turn text into a box and item pair. The end is resolved first and
    // saved, because the second call overwrites cur_box and cur_item with the start.
    ASSERT_TRUE(place_caret(*ed, c.sel_end));
    ceq* end_box = ed->cur_box;
    ceq* end_item = ed->cur_item;
    ASSERT_TRUE(place_caret(*ed, c.sel_start));
    ed->select_range(ed->cur_box, ed->cur_item, end_box, end_item);
    EXPECT_TRUE((*ed.*c.key)());
    EXPECT_EQ(ed->block_sel, 0);
    EXPECT_EQ(caret_of(*ed), c.caret);
  }
}

// Null items at the multi-line root select everything, yet the caret has to land inside a line:
// before abc, or after the two letters of de. The range is set again because the first move
// collapsed it.
TEST_F(SelectionExtendTest, AWholeMultiLineSelectionCollapsesToItsEnds) {
  load(k_lines);
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  ed->go_left();
  EXPECT_EQ(caret_of(*ed), "0:0");
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  ed->go_right();
  EXPECT_EQ(caret_of(*ed), "1:2");
}

}  // namespace
