// Row layout: child positions from the gap table, unary signs, decimal
// commas, function-name spacing; the empty slot; the incremental path.
#include <gtest/gtest.h>

#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/services/user_settings.h"
#include "elements/celem_box.h"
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

}  // namespace
}  // namespace vq::test
