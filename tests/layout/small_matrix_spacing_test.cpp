// A matrix of small text (a "smallmatrix": every cell holds characters of a
// smaller size than the matrix's own) is spaced at its text's size: its rows
// and columns stand closer, in proportion, than those of full-size text. On
// the fake fonts, 10 pt is 100 device units.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/tables/spacing_index.h"
#include "tests/layout/layout_fixture.h"
#include "tests/support/native_rows.h"

namespace vq::test {
namespace {

class small_matrix_spacing : public layout_test {
 protected:
  // The matrix of a 2 x 2 grid whose cells hold the letter of `cell`.
  ceq* matrix(const std::string& cell) {
    const std::string column = "\\R(1,0){\\B{" + cell + "}\\B{" + cell + "}}";
    ceq* root = read_content_row("\\B{\\T(47,2,2,0,1){" + column + column + "}}").release();
    EXPECT_NE(root, nullptr);
    delete_node_tree(doc.root);
    doc.set_root(root);
    if (root) doc.relayout_full(root);
    return root ? root->child : nullptr;
  }
  static ceq* cell(ceq* m, int column, int row) {
    ceq* c = m->child;
    while (column-- > 0) c = c->next;
    ceq* x = c->child;
    while (row-- > 0) x = x->next;
    return x;
  }
  // Baseline to baseline of the rows; left to left of the columns.
  static int32_t row_pitch(ceq* m) {
    return (cell(m, 0, 1)->box.top + cell(m, 0, 1)->baseline) - (cell(m, 0, 0)->box.top + cell(m, 0, 0)->baseline);
  }
  static int32_t column_gap(ceq* m) { return m->child->next->box.left - m->child->box.right; }
};

TEST_F(small_matrix_spacing, RowsAndColumnsOfSmallTextStandCloser) {
  doc.spacings[matrix_row_spacing] = cunit(cunit::percent, 200.0f);
  doc.spacings[matrix_column_spacing] = cunit(cunit::percent, 60.0f);
  doc.spacings[matrix_min_line_gap] = cunit(cunit::points, 0.0f);
  ceq* full = matrix("\\C(a)");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(row_pitch(full), 200);  // 200 % of 10 pt
  EXPECT_EQ(column_gap(full), 60);
  ceq* small = matrix("\\C[,,,,,,5,,,](a)");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(row_pitch(small), 100);  // 200 % of the cells' 5 pt
  EXPECT_EQ(column_gap(small), 30);
  // A cell of anything else than characters keeps the matrix's own spacing.
  ceq* mixed = matrix("\\C[,,,,,,5,,,](a)\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}");
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(column_gap(mixed), 60);
}

}  // namespace
}  // namespace vq::test
