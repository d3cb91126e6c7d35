/*
 * Checks the grid on which a matrix dialog shows its cells and lets rules be drawn between them.
 * The constructor fits cells and gaps into a square 165 units wide that starts at 7. press() and
 * drag() turn pointer positions into rule records in settings(), and release() ends the gesture.
 * Those settings can build a matrix node, and load_from_matrix() reads them back from one.
 */
#include "app/core/dialogs/matrix_grid.h"

#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "elements/templates/ctempl_matrix.h"
#include "tests/support/fake_services.h"

namespace {

TEST(MatrixGrid, FourByFourFillsTheSquare) {
  const matrix_grid g(4, 4);
  EXPECT_EQ(g.column_gap(), 7);
  EXPECT_EQ(g.row_gap(), 7);
  // Four cells of 36 and three gaps of 7 fill the 165 exactly, so the grid starts at the edge of
  // the square.
  EXPECT_EQ(g.cell_width(), 36);
  EXPECT_EQ(g.cell_height(), 36);
  EXPECT_EQ(g.grid_left(), 7);
  EXPECT_EQ(g.grid_top(), 7);
  EXPECT_EQ(g.cell(3, 3).right, 7 + 165);
}

TEST(MatrixGrid, ManyColumnsShrinkTheGap) {
  const matrix_grid g(31, 1);
  EXPECT_EQ(g.column_gap(), 3);
  EXPECT_EQ(g.cell_width(), 2);
  // One row alone could be far taller, but a side is held to 1.5 times the other: 2 * 1.5 = 3.
  EXPECT_EQ(g.cell_height(), 3);
  EXPECT_EQ(g.row_gap(), 3);
  // Centred: 165 - 30*3 - 31*2 = 13 left over.
  EXPECT_EQ(g.grid_left(), 7 + 6);
}

TEST(MatrixGrid, TallGridTakesWidthFromHeight) {
  const matrix_grid g(1, 4);
  EXPECT_EQ(g.cell_height(), 36);
  EXPECT_EQ(g.cell_width(), 54);  // 1.5 times at most
  EXPECT_EQ(g.grid_left(), 7 + (165 - 54) / 2);
}

TEST(MatrixGrid, CountsAreCorrected) {
  EXPECT_EQ(correct_matrix_count(40).value, 31);
  EXPECT_EQ(correct_matrix_count(40).text, "31");
  // A count that is too large is cut to 31 without a message, while a negative one does ask for
  // it. The text is set when the field has to be rewritten and stays empty when the typed count is
  // kept.
  EXPECT_FALSE(correct_matrix_count(40).show_message);
  EXPECT_EQ(correct_matrix_count(0).value, 4);
  EXPECT_EQ(correct_matrix_count(0).text, "4");
  EXPECT_TRUE(correct_matrix_count(-3).show_message);
  EXPECT_EQ(correct_matrix_count(12).value, 12);
  EXPECT_FALSE(correct_matrix_count(12).text.has_value());
  // 31 is the largest count kept as typed; 32 is the first one replaced.
  EXPECT_EQ(correct_matrix_count(31).value, 31);
  EXPECT_FALSE(correct_matrix_count(31).text.has_value());
  EXPECT_EQ(correct_matrix_count(32).value, 31);
  EXPECT_EQ(correct_matrix_count(32).text, "31");
  EXPECT_FALSE(correct_matrix_count(32).show_message);
  EXPECT_EQ(correct_matrix_count(1).value, 1);
  EXPECT_FALSE(correct_matrix_count(1).text.has_value());
}

TEST(MatrixGrid, ClickMarksDragExtendsClickAgainRemoves) {
  matrix_grid g(4, 4);
  // The gap between rows 1 and 2 (row slot 1), above the first column.
  const grid_rect slot = g.row_slot(1);
  const std::int32_t y = slot.top + 2;
  ASSERT_TRUE(g.press(g.grid_left() + 3, y));
  // A reference into the grid's own settings, so the checks below see what each later press or
  // drag changes.
  const matrix_dialog_rule& rule = g.settings().row_rules[1];
  EXPECT_EQ(rule.present, 1);
  EXPECT_EQ(rule.from, 0);
  EXPECT_EQ(rule.to, 0);
  EXPECT_TRUE(g.dragging());
  EXPECT_TRUE(g.drag(g.cell(2, 0).left + 1, y));
  EXPECT_EQ(rule.to, 2);
  EXPECT_FALSE(g.drag(g.cell(2, 0).left + 2, y));  // same column: nothing to draw
  // Columns repeat after 36 + 7 = 43, so the last one starts at 7 + 3 * 43 = 136 and 170 falls
  // inside it.
  EXPECT_TRUE(g.drag(170, y));                      // right of the last gap: the last column
  EXPECT_EQ(rule.to, 3);
  g.release();
  ASSERT_TRUE(g.row_line(1).has_value());
  EXPECT_EQ(g.row_line(1)->left, g.grid_left() - 3);
  // Pressing a marked slot clears the rule and starts no drag, so moving on with the button down
  // would not draw it again.
  EXPECT_TRUE(g.press(g.grid_left() + 3, y));
  EXPECT_EQ(rule.present, 0);
  EXPECT_FALSE(g.dragging());
  EXPECT_FALSE(g.row_line(1).has_value());
}

TEST(MatrixGrid, ColumnSlotsUseTheRowUnderThePointer) {
  matrix_grid g(3, 3);
  const grid_rect slot = g.column_slot(0);
  ASSERT_TRUE(g.press(slot.left + 1, g.cell(0, 1).top + 1));
  EXPECT_EQ(g.settings().column_rules[0].from, 1);
  // The square starts at 7, so the point (2, 2) lies in the margin and the press is not taken.
  EXPECT_FALSE(g.press(2, 2));  // outside the square
}

TEST(MatrixGrid, LinesRoundTripThroughAMatrixNode) {
  vq::test::install_fake_services();
  matrix_grid g(3, 2);
  g.settings().column_align = 5;
  g.settings().column_value = 2;
  // The values are present, from and to: a line under the first row across columns 0 to 2.
  g.settings().row_rules[0] = {1, 0, 2};
  g.settings().column_rules[1] = {1, 1, 1};
  ceq* node = ctempl_matrix::make_from_dialog(g.settings());
  ASSERT_NE(node, nullptr);
  // Built with other counts on purpose, so that 3 and 2 can only come from the node.
  matrix_grid loaded(4, 4);
  loaded.load_from_matrix(node);
  // The node is freed before the checks, so the loaded grid must hold its own copy of the
  // settings.
  delete_node_tree(node);
  EXPECT_EQ(loaded.settings().columns, 3);
  EXPECT_EQ(loaded.settings().rows, 2);
  EXPECT_EQ(loaded.settings().column_align, 5);
  EXPECT_EQ(loaded.settings().column_value, 2);
  EXPECT_EQ(loaded.settings().row_rules[0].present, 1);
  EXPECT_EQ(loaded.settings().row_rules[0].to, 2);
  EXPECT_EQ(loaded.settings().column_rules[1].present, 1);
  EXPECT_EQ(loaded.settings().column_rules[0].present, 0);
  // The cell sizes have to be worked out again after loading; those of the 4 by 4 grid would be
  // wrong here.
  EXPECT_EQ(loaded.cell_width(), matrix_grid(3, 2).cell_width());
  vq::test::reset_fake_services();
}

}  // namespace
