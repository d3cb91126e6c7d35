// Box and word selections, scrolling to the caret, and the sibling searches.
// Geometry: the root box is 0-136 x 0-96; the fraction's lower box
// "12" is at 56-102 x 46-96.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/sibling_search.h"
#include "tests/editor/editor_fixture.h"
#include "tests/navigation/nav_support.h"

namespace {

constexpr const char* k_fraction = "\\B{\\C(ab)\\T(6){\\B{\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}";
constexpr const char* k_matrix =
    "\\B{\\C(x)\\T(47,2,2,0,1){\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}";

class SelectAndScrollTest : public EditorTest {};

TEST_F(SelectAndScrollTest, SelectCurrentBoxTakesAllItsItems) {
  load(k_fraction);
  ASSERT_TRUE(place_caret(*ed, "2.0:1"));
  ed->actions().merge = 1;
  EXPECT_TRUE(ed->select_current_box());
  EXPECT_EQ(selection_of(*ed), "2.0:0 - 2.0:2");
  EXPECT_EQ(caret_of(*ed), "2.0:0");
  EXPECT_EQ(ed->anchor_box, ed->cur_box);
  EXPECT_EQ(ed->actions().merge, 0);

  load("\\B{\\T(6){\\B{}\\B{}\\V(23)}}");
  ASSERT_TRUE(place_caret(*ed, "0.0:0"));
  EXPECT_FALSE(ed->select_current_box());
  EXPECT_EQ(ed->block_sel, 0);
}

TEST_F(SelectAndScrollTest, DoubleClickSelectsTheRunOfLikeItems) {
  const struct {
    const char* start;
    const char* selection;
  } cases[] = {
      {":0", ":0 - :2"},  // the first child: a and b
      {":2", ":0 - :2"},
      {":3", ":2 - :3"},  // the fraction alone
      {":4", ":3 - :4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    load(k_fraction);
    ASSERT_TRUE(place_caret(*ed, c.start));
    EXPECT_TRUE(ed->double_click());
    EXPECT_EQ(selection_of(*ed), c.selection);
    EXPECT_EQ(ed->cur_item, nullptr);
  }
  load("\\B{}");
  EXPECT_FALSE(ed->double_click());
  EXPECT_EQ(ed->block_sel, 0);
}

TEST_F(SelectAndScrollTest, ScrollToCursorKeepsTheCaretInView) {
  const struct {
    const char* caret;
    int32_t w, h, sx, sy;
    int32_t expected_x, expected_y;
  } cases[] = {
      // A view larger than the equation always shows it from 0.
      {":4", 500, 500, 40, 30, 0, 0},
      // The end of the root box: its right edge with the margin.
      {":4", 60, 200, 0, 0, 88, 0},
      {":0", 60, 200, 88, 0, 0, 0},
      // Inside a slot: the caret x (100) with the margin.
      {"2.0:2", 60, 200, 0, 0, 52, 0},
      // A slot taller than the view: its bottom (96) with the margin.
      {"2.0:2", 200, 40, 0, 0, 0, 68},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caret) + " in " + std::to_string(c.w) + "x" + std::to_string(c.h));
    load(k_fraction);
    ASSERT_TRUE(place_caret(*ed, c.caret));
    ed->view_size.set(c.w, c.h);
    ed->scroll_origin.set(c.sx, c.sy);
    ed->scroll_to_cursor();
    EXPECT_EQ(ed->scroll_origin.x, c.expected_x);
    EXPECT_EQ(ed->scroll_origin.y, c.expected_y);
  }
}

TEST_F(SelectAndScrollTest, ScrollByStaysWithinTheEquation) {
  load(k_fraction);
  ed->view_size.set(60, 40);
  ed->scroll_by(1000, 1000);
  EXPECT_EQ(ed->scroll_origin.x, 76);
  EXPECT_EQ(ed->scroll_origin.y, 56);
  ed->scroll_by(-1000, -5);
  EXPECT_EQ(ed->scroll_origin.x, 0);
  EXPECT_EQ(ed->scroll_origin.y, 51);
  // Wider than the equation: a positive step never moves the origin back.
  ed->view_size.set(500, 500);
  ed->scroll_by(10, 10);
  EXPECT_EQ(ed->scroll_origin.x, 0);
  EXPECT_EQ(ed->scroll_origin.y, 51);
}

TEST_F(SelectAndScrollTest, SiblingSearches) {
  load(k_matrix);
  ceq* x = ed->root->child;
  ceq* matrix = x->next;
  ceq* row0 = matrix->child;
  ceq* row1 = row0->next;
  EXPECT_EQ(find_template_forward(x), matrix);
  EXPECT_EQ(find_template_forward(matrix), matrix);
  EXPECT_EQ(find_template_backward(x), nullptr);
  EXPECT_EQ(find_template_backward(matrix), matrix);
  EXPECT_EQ(find_box_forward(row0), row0->child);
  EXPECT_EQ(find_box_backward(row1), row1->child->next);
  EXPECT_EQ(find_box_forward(x), nullptr);
  EXPECT_EQ(find_box_forward(nullptr), nullptr);
}

}  // namespace
