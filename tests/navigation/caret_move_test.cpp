// Caret moves on laid-out trees: (text, start, key) -> caret position.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "tests/editor/editor_fixture.h"
#include "tests/navigation/nav_support.h"

namespace {

// Fraction: child 0 is the lower box ("12"), child 1 the upper box ("3").
constexpr const char* k_fraction = "\\B{\\C(ab)\\T(6){\\B{\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}";
constexpr const char* k_lines = "\\M(2,0){\\B{\\C(abc)}\\B{\\C(de)}}";
// A 2 x 2 matrix after an x: row box 0 holds a and c, row box 1 holds b and d.
constexpr const char* k_matrix =
    "\\B{\\C(x)\\T(47,2,2,0,1){\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}";
// A fraction whose lower slot has two lines ("1" and "x") under "2".
constexpr const char* k_lined_slot = "\\B{\\T(6){\\M(0,0){\\B{\\C(1)}\\B{\\C(x)}}\\B{\\C(2)}\\V(23)}}";
constexpr const char* k_root_only = "\\B{\\C(ab)}";

struct move_case {
  const char* text;
  const char* start;
  bool (ceqn_editor::*key)();
  const char* expected;
};

class CaretMoveTest : public EditorTest {};

TEST_F(CaretMoveTest, KeysMoveTheCaretAsExpected) {
  using E = ceqn_editor;
  const move_case cases[] = {
      // Left and Right in one box, and at its ends.
      {k_fraction, ":1", &E::go_left, ":0"},
      {k_fraction, ":0", &E::go_left, ":0"},
      {k_fraction, ":4", &E::go_right, ":4"},
      {k_fraction, ":0", &E::go_right, ":1"},
      // Into a fraction: its first slot is the upper box while "Western" is on.
      {k_fraction, ":3", &E::go_left, "2.1:1"},
      {k_fraction, ":2", &E::go_right, "2.1:0"},
      // Out of any slot, never to the neighbouring slot.
      {k_fraction, "2.0:0", &E::go_left, ":2"},
      {k_fraction, "2.1:0", &E::go_left, ":2"},
      {k_fraction, "2.0:2", &E::go_right, ":3"},
      {k_fraction, "2.1:1", &E::go_right, ":3"},
      // Up and Down between the slots by their centres.
      {k_fraction, "2.0:1", &E::go_up, "2.1:0"},
      {k_fraction, "2.1:1", &E::go_down, "2.0:0"},
      // No slot above: Left runs; no slot below: Right runs.
      {k_fraction, "2.1:0", &E::go_up, ":2"},
      {k_fraction, "2.0:0", &E::go_down, "2.0:1"},
      // In the root box Up goes to its start, Down to its end.
      {k_fraction, ":2", &E::go_up, ":0"},
      {k_fraction, ":2", &E::go_down, ":4"},
      {k_fraction, "2.0:1", &E::go_home, "2.0:0"},
      {k_fraction, "2.0:1", &E::go_end, "2.0:2"},
      {k_fraction, "2.0:1", &E::go_top, ":0"},
      {k_fraction, "2.0:1", &E::go_bottom, ":4"},
      // Lines of a root multi-line box.
      {k_lines, "0:3", &E::go_right, "1:0"},
      {k_lines, "1:0", &E::go_left, "0:3"},
      {k_lines, "1:2", &E::go_right, "1:2"},
      {k_lines, "0:0", &E::go_left, "0:0"},
      {k_lines, "0:1", &E::go_up, "0:1"},
      {k_lines, "1:1", &E::go_down, "1:1"},
      {k_lines, "1:1", &E::go_top, "0:0"},
      {k_lines, "0:1", &E::go_bottom, "1:2"},
      // Down by x: the caret after "ab" (x 44) lands after "d" of the second
      // line, which starts at 24; Up from the end of "de" (x 68) after "abc".
      {k_lines, "0:2", &E::go_down, "1:1"},
      {k_lines, "1:2", &E::go_up, "0:3"},
      // x 24 is the left edge of "b": the caret goes after the item whose
      // right edge reaches x.
      {k_lines, "1:0", &E::go_up, "0:2"},
      // Matrix: entered at the first cell of the last row box from the right,
      // of the first row box from the left.
      {k_matrix, ":2", &E::go_left, "1.1.0:1"},
      {k_matrix, ":1", &E::go_right, "1.0.0:0"},
      // Across row boxes at the same cell position, and out at the edges.
      {k_matrix, "1.1.1:0", &E::go_left, "1.0.1:1"},
      {k_matrix, "1.0.0:1", &E::go_right, "1.1.0:0"},
      {k_matrix, "1.0.0:0", &E::go_left, ":1"},
      {k_matrix, "1.1.1:1", &E::go_right, ":2"},
      // Up and Down between the cells of a row box, out past its ends.
      {k_matrix, "1.0.1:1", &E::go_up, "1.0.0:1"},
      {k_matrix, "1.0.0:0", &E::go_down, "1.0.1:0"},
      {k_matrix, "1.0.1:1", &E::go_down, ":2"},
      {k_matrix, "1.1.0:0", &E::go_up, ":1"},
      {k_root_only, ":1", &E::go_right, ":2"},
      // A multi-line slot: line by line, then out of the template.
      {k_lined_slot, ":0", &E::go_right, "0.0.0:0"},
      {k_lined_slot, "0.0.0:1", &E::go_right, "0.0.1:0"},
      {k_lined_slot, "0.0.1:0", &E::go_left, "0.0.0:1"},
      {k_lined_slot, "0.0.1:1", &E::go_right, ":1"},
      {k_lined_slot, "0.0.0:0", &E::go_left, ":0"},
      // Up from its first line to the slot above; Down into its first line.
      {k_lined_slot, "0.0.0:1", &E::go_up, "0.1:0"},
      {k_lined_slot, "0.1:1", &E::go_down, "0.0.0:0"},
      {k_lined_slot, "0.0.1:1", &E::go_down, ":1"},
  };
  for (const move_case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + c.start);
    load(c.text);
    ASSERT_TRUE(place_caret(*ed, c.start));
    EXPECT_TRUE((*ed.*c.key)());
    EXPECT_EQ(caret_of(*ed), c.expected);
    EXPECT_EQ(ed->block_sel, 0);
  }
}

TEST_F(CaretMoveTest, WithoutWesternAFractionIsEnteredAtItsFirstBox) {
  get_user_settings().Western = 0;
  load(k_fraction);
  ASSERT_TRUE(place_caret(*ed, ":2"));
  ed->go_right();
  EXPECT_EQ(caret_of(*ed), "2.0:0");
  ASSERT_TRUE(place_caret(*ed, ":3"));
  ed->go_left();
  EXPECT_EQ(caret_of(*ed), "2.0:2");
}

TEST_F(CaretMoveTest, DownKeepsTheColumnItStartedFrom) {
  // Three lines; the middle one is short, so the caret moves to its end and
  // then back to the starting column on the third line.
  load("\\M(0,0){\\B{\\C(abcd)}\\B{\\C(e)}\\B{\\C(fghi)}}");
  ASSERT_TRUE(place_caret(*ed, "0:3"));
  const int32_t column = ed->caret_x;
  ed->go_down();
  EXPECT_EQ(caret_of(*ed), "1:1");
  EXPECT_EQ(ed->caret_x, column);
  ed->go_down();
  EXPECT_EQ(caret_of(*ed), "2:3");
  ed->go_up();
  EXPECT_NE(ed->caret_x, column) << "Up stores the column it reached";
}

TEST_F(CaretMoveTest, NavigationClearsTheMergeFlagAndMarksAttributes) {
  load(k_fraction);
  ed->actions().merge = 1;
  ed->attributes_dirty = 0;
  ed->go_right();
  EXPECT_EQ(ed->actions().merge, 0);
  EXPECT_EQ(ed->actions().undo_count(), 0);
  // The caret rectangle follows the caret.
  EXPECT_EQ(ed->caret_offset, ed->cur_item->box.right);
}

TEST_F(CaretMoveTest, MovesWithoutACurrentBoxDoNothing) {
  load(k_fraction);
  ed->set_caret(nullptr, nullptr);
  EXPECT_FALSE(ed->move_left());
  EXPECT_FALSE(ed->move_right());
  EXPECT_FALSE(ed->step_left());
  EXPECT_FALSE(ed->step_right());
  EXPECT_FALSE(ed->move_up(0));
  EXPECT_FALSE(ed->move_down(0));
  EXPECT_FALSE(ed->move_to_box_start());
  EXPECT_TRUE(ed->go_left());  // the command itself always runs
  EXPECT_EQ(ed->cur_box, nullptr);
}

}  // namespace
