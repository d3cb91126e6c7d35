// Row layout: child positions from the gap table, unary signs, decimal
// commas, function-name spacing; the empty slot; the incremental path.
#include <gtest/gtest.h>

#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/services/user_settings.h"
#include "core/layout/tree_helpers.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"
#include "tests/layout/layout_fixture.h"

namespace vq::test {
namespace {

using row_layout = layout_test;

// Every glyph of the fake face advances 50 with ink 5..45, so two characters
// sit 50 apart plus the rounded gap: quarter em 25, eighth em 13 (12.5
// rounded), sixth em 17, "1 pt" at zoom 1000 %: 10.
struct row_case {
  const char* text;
  int32_t options;  // gap-table option word
  std::vector<int32_t> lefts;
  int32_t width;  // last child: max(ink width 40, advance - bearing 45)
};

TEST_F(row_layout, ChildPositionsFollowTheGapTable) {
  // clang-format off
  const row_case cases[] = {
      {"a+b",   0, {0, 75, 150},            195},  // gap_table[0][3], [3][0]: quarter em
      {"+b",    0, {0, 60},                 105},  // first-in-row '+' is unary: [2][0] = 1 pt
      {"a=b",   0, {0, 83, 166},            211},  // relation: [0][4], [4][0]: third em (33)
      {"a=+b",  0, {0, 83, 143, 218},       263},  // '+' after a relation shows 2 to it: [4][2] = 1 pt
      {"1,000", 0, {0, 50, 113, 163, 213},  258},  // comma (class 7) then [7][0]: eighth em
      {"1,000", 4, {0, 50, 100, 150, 200},  245},  // decimal comma: no gaps
      {"ab",    0, {0, 50},                 95},   // letters count as ordinary
      {"ab",    2, {0, 50},                 95},   // own classes: [9][9] = 0
      {"a1",    2, {0, 50},                 95},   // [9][10] = 0
  };
  // clang-format on
  for (const row_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " options " << c.options);
    doc.gap_table[11][10] = c.options;
    ceq* box = make_row(c.text);
    doc.relayout(box);
    EXPECT_EQ(lefts(box), c.lefts);
    EXPECT_EQ(box->box.width(), c.width);
  }
}

// "sin" styled as a function name before the variable x: the gap after the
// name is the wider of the table gap (0) and cell (11,0) (sixth em, 17); the
// name's own letters take cell (11,1) (0).
TEST_F(row_layout, FunctionNameSpacing) {
  struct fn_case {
    const char* text;
    bool function_switch;
    int32_t options;
    int32_t level;
    std::vector<int32_t> lefts;
  };
  // clang-format off
  const fn_case cases[] = {
      {"sinx", true,  0, 0, {0, 50, 100, 167}},
      {"xsin", true,  0, 0, {0, 67, 117, 167}},  // before the name as well
      {"sinx", false, 0, 0, {0, 50, 100, 150}},  // switch off: four variables
      {"sinx", true,  8, 1, {0, 25, 50, 75}},    // scripts, option 8: no function gap
  };
  // clang-format on
  for (const fn_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " switch " << c.function_switch << " level "
                                    << c.level);
    get_user_settings().AutoStyle_Function = c.function_switch ? 1 : 0;
    doc.gap_table[11][10] = c.options;
    ceq* box = make_row(c.text);
    if (c.level != 0) doc.set_size_level(box, c.level);
    doc.relayout(box);
    EXPECT_EQ(lefts(box), c.lefts);
  }
}

// 12 pt at zoom 100 with the default baseline displacement of 15: the ascent
// share of 10.2 and descent share of 1.8 (as floats) sum to just under 12.
TEST_F(row_layout, EmptySlotGeometry) {
  struct slot_case {
    float full_pt;
    int32_t zoom;
    int32_t level;
    myrect box;
    int32_t baseline;
  };
  // clang-format off
  const slot_case cases[] = {
      {12.0f, 100, 0, {0, 0, 5, 11},  10},
      {12.0f, 200, 0, {0, 0, 10, 23}, 20},
      {12.0f, 100, 1, {0, 0, 2, 5},   5},   // subscript: 6 pt
      {10.0f, 1000, 0, {0, 0, 42, 100}, 85},
  };
  // clang-format on
  for (const slot_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.full_pt << " pt zoom " << c.zoom << " level " << c.level);
    doc.sizes[0] = cunit(cunit::points, c.full_pt);
    doc.zoom = doc.layout_zoom = c.zoom;
    ceq* box = make_row("");
    box->level = c.level;
    doc.relayout(box);
    EXPECT_TRUE(box->box.equals_rect(c.box))
        << box->box.left << "," << box->box.top << "," << box->box.right << "," << box->box.bottom;
    EXPECT_EQ(box->baseline, c.baseline);
    EXPECT_TRUE(box->extent.equals_rect(myrect(1, 0, c.box.right, c.box.bottom - 1)));
  }
}

// The row's baseline is the lowest child baseline (at least the ascent part
// of its size); every child hangs from it.
TEST_F(row_layout, ChildrenShareTheBaseline) {
  ceq* box = make_row("ab");
  doc.relayout(box);
  ceq* a = box->child;
  ceq* b = a->next;
  EXPECT_EQ(box->baseline, 85);
  EXPECT_EQ(a->box.top + a->baseline, 85);
  EXPECT_EQ(b->box.top + b->baseline, 85);
  EXPECT_EQ(box->box.height(), 105);  // ascent part 85 + descent 20
  // The extent is the union of the ink: 70 above the baseline.
  EXPECT_EQ(box->extent.top, 15);
  EXPECT_EQ(box->extent.bottom, 85);
}

// A typed minus (symbol 291) first in a superscript shows class 0: no gap
// before the digit; first in a full-size row it is a unary sign, followed by
// gap_table[2][0] ("1 pt", 10 units at zoom 1000 %).
TEST_F(row_layout, SignFirstInAScript) {
  struct sign_case {
    int32_t level;
    int32_t digit_left;
  };
  for (const sign_case& c : {sign_case{1, 25}, sign_case{0, 60}}) {
    SCOPED_TRACE(c.level);
    ceq* box = make_row("1");
    ceq* minus = celem_char::make_node(celem_char::symbol, 291);
    insert_before(box->child, minus);
    doc.set_size_level(box, c.level);
    doc.relayout(box);
    EXPECT_EQ(lefts(box), (std::vector<int32_t>{0, c.digit_left}));
  }
}

}  // namespace
}  // namespace vq::test
