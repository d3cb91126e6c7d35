// Matrix template: building, the grid and rule records from native text
// (refusing what does not fit the grid), and the layout of cells, rows,
// columns and rules. Cells of fixed shapes at 100 % zoom (one point = one
// device unit; the 12 pt font is 9 up and 3 down).
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl_matrix.h"
#include "elements/templates/matrix_dialog_settings.h"
#include "tests/templates/row_text.h"
#include "tests/templates/template_shapes.h"

namespace {

using shapes::R;

cinfo_matrix& info_of(ceq* m) { return *dynamic_cast<cinfo_matrix*>(m->info); }
ceq* cell(ceq* m, int32_t column, int32_t row) {
  ceq* c = m->child;
  for (int32_t i = 0; i < column; ++i) c = c->next;
  ceq* x = c->child;
  for (int32_t i = 0; i < row; ++i) x = x->next;
  return x;
}

class MatrixTemplateTest : public shapes::TemplateShapeTest {
 protected:
  void SetUp() override {
    TemplateShapeTest::SetUp();
    set_spacing(matrix_row_spacing, 20);
    set_spacing(matrix_column_spacing, 4);
    set_spacing(matrix_line_thickness, 1);
    set_spacing(matrix_line_h_overhang, 2);
    set_spacing(matrix_line_v_overhang, 1);
    set_spacing(matrix_min_line_gap, 1);
    set_spacing(baseline_displacement, 15);
  }
  // Every cell 10 x 12, baseline 9, ink over the whole cell.
  static void shape_cells(ceq* m) {
    for (ceq* col = m->child; col; col = col->next)
      for (ceq* c = col->child; c; c = c->next) shape(c, 10, 12, 9, 0, 12);
  }
  ceq* laid_out(ceq_ptr& holder, ceq* m) {
    holder = in_box(m);
    shape_cells(m);
    return m;
  }
};

TEST_F(MatrixTemplateTest, FactoryBuildsColumnsOfCells) {
  ceq_ptr m(ctempl_matrix::make_node(2, 3, 1, 0));
  ASSERT_TRUE(m);
  const cinfo_matrix& info = info_of(m.get());
  EXPECT_EQ(info.columns, 2);
  EXPECT_EQ(info.rows, 3);
  EXPECT_EQ(info.flag_1 + info.flag_2, 0);
  EXPECT_TRUE(ctempl_matrix::has_full_grid(m.get()));
  for (ceq* col = m->child; col; col = col->next) {
    EXPECT_EQ(col->kind, ceq_kind_rowbox);
    auto* mb = dynamic_cast<cinfo_multibox*>(col->info);
    ASSERT_NE(mb, nullptr);
    EXPECT_EQ(mb->align, 1);
  }
  EXPECT_EQ(get_node_element(m.get())->principal_box(m.get()), cell(m.get(), 0, 0));

  const int64_t live = ceq::live_count();
  for (auto [cols, rows] : {std::pair{0, 1}, {1, 0}, {33, 1}, {1, 33}, {-1, 2}})
    EXPECT_EQ(ctempl_matrix::make_node(cols, rows, 1, 0), nullptr) << cols << " x " << rows;
  EXPECT_EQ(ceq::live_count(), live);
}

TEST_F(MatrixTemplateTest, DialogRulesAreOrderedAndKeptInsideTheGrid) {
  matrix_dialog_settings s;
  s.rows = 3;
  s.columns = 2;
  s.flag_1 = 1;
  s.row_rules[0] = {1, 5, 0};   // reversed and past the last column: 0..1
  s.row_rules[1] = {1, 2, 3};   // starts right of the last column: left out
  s.column_rules[0] = {1, 1, 1};
  s.column_rules[1] = {0, 0, 2};  // not asked for
  ceq_ptr m(ctempl_matrix::make_from_dialog(s));
  ASSERT_TRUE(m);
  cinfo_matrix& info = info_of(m.get());
  EXPECT_EQ(info.flag_1, 1);
  ASSERT_NE(info.row_line[0].glyph, nullptr);
  EXPECT_EQ(info.row_line[0].glyph->subtype, 23);
  EXPECT_EQ(info.row_line[0].glyph->parent, m.get());
  EXPECT_EQ(info.row_line[0].from, 0);
  EXPECT_EQ(info.row_line[0].to, 1);
  EXPECT_EQ(info.row_line[1].glyph, nullptr);
  ASSERT_NE(info.column_line[0].glyph, nullptr);
  EXPECT_EQ(info.column_line[0].glyph->subtype, 22);
  EXPECT_EQ(info.column_line[1].glyph, nullptr);
}

TEST_F(MatrixTemplateTest, NativeTextRoundTrips) {
  const char* texts[] = {
      "\\T(47,1,1,0,1){\\R(1,0){\\B{\\C(a)}}}",
      ("\\T(47,2,2,2,5,3){\\HL(23,0,0,1)\\VL(22,0,1,1,3)"
      "\\R(5,2){\\B{\\C(a)}\\B{\\C(c)}}\\R(5,2){\\B{\\C(b)}\\B{\\C(d)}}}"),
      // A record under the last row is kept though not drawn.
      "\\T(47,2,1,0,1,1){\\HL(23,1,0,0)\\R(1,0){\\B{\\C(a)}\\B{\\C(b)}}}",
      // Each column keeps its own cell alignment ("lcr").
      "\\T(47,1,3,0,0){\\R(0,0){\\B{\\C(a)}}\\R(1,0){\\B{\\C(b)}}\\R(2,0){\\B{\\C(c)}}}",
  };
  for (const char* text : texts) {
    ceq_ptr row = read_content(in_root(text));
    ASSERT_TRUE(row) << text;
    EXPECT_EQ(write_children(row.get()), text);
  }
}

TEST_F(MatrixTemplateTest, OptionValueSetsTheTwoFlags) {
  struct row {
    const char* header;
    int flag_1, flag_2;
  };
  const row rows[] = {{"47,1,1,0,1", 0, 0}, {"47,1,1,0,1,3", 1, 1}, {"47,1,1,0,1,2", 1, 0},
                      {"47,1,1,0,1,1", 0, 1}, {"47,1,1,0,1,7", 0, 0}};
  for (const row& r : rows) {
    ceq_ptr box = read_content(in_root(std::string("\\T(") + r.header + "){\\R(1,0){\\B{}}}"));
    ASSERT_TRUE(box) << r.header;
    cinfo_matrix& info = info_of(box->child);
    EXPECT_EQ(info.flag_1, r.flag_1) << r.header;
    EXPECT_EQ(info.flag_2, r.flag_2) << r.header;
  }
}

TEST_F(MatrixTemplateTest, ReadingRefusesWhatDoesNotFitTheGrid) {
  // Four header numbers: no matrix, and the rest of the row still reads.
  ceq_ptr short_header = read_content(in_root("\\T(47,2,2,0){\\R(0,0){\\B{}\\B{}}}\\C(z)"));
  ASSERT_TRUE(short_header);
  EXPECT_EQ(write_children(short_header.get()), "\\C(z)");

  const int64_t live = ceq::live_count();
  const char* bad[] = {
      "\\T(47,0,1,0,1){}",                                           // no rows
      "\\T(47,1,33,0,1){\\R(1,0){\\B{}}}",                          // too many columns
      "\\T(47,1,2,0,1){\\R(1,0){\\B{}}}",                           // a column missing
      "\\T(47,1,1,0,1){\\R(1,0){\\B{}}\\R(1,0){\\B{}}}",            // a column too many
      "\\T(47,2,1,0,1){\\R(1,0){\\B{}}}",                           // a cell missing
      "\\T(47,2,1,0,1){\\HL(23,2,0,0)\\R(1,0){\\B{}\\B{}}}",        // record past the rows
      "\\T(47,2,2,0,1){\\HL(23,0,2,2)\\R(1,0){\\B{}\\B{}}\\R(1,0){\\B{}\\B{}}}",  // span off the grid
      "\\T(47,2,1,0,1){\\HL(23,0,-1,0)\\R(1,0){\\B{}\\B{}}}",       // negative end
      "\\T(47,2,1,0,1){\\HL(23,0,0)\\R(1,0){\\B{}\\B{}}}",          // three rule numbers
      "\\T(47,1,1,0,1){\\X\\R(1,0){\\B{}}}",                        // unknown keyword
      "\\T(47,1,1,0,1){\\R(1,0){\\B{}}",                            // no closing brace
      "\\T(47,1,1,x,1){\\R(1,0){\\B{}}}",                           // not a number
  };
  for (const char* text : bad) EXPECT_FALSE(read_content(in_root(text))) << text;
  EXPECT_EQ(ceq::live_count(), live);
}

TEST_F(MatrixTemplateTest, ReadingRepairsSpansAndKeepsOneGlyphPerRecord) {
  // A span past the last column is cut to it; a second record at the same
  // index replaces the first (whose glyph is freed).
  const int64_t live = ceq::live_count();
  {
    ceq_ptr box = read_content(in_root(
        "\\T(47,2,2,0,1){\\HL(23,0,0,0)\\HL(23,0,1,9)"
        "\\R(1,0){\\B{}\\B{}}\\R(1,0){\\B{}\\B{}}}"));
    ASSERT_TRUE(box);
    EXPECT_EQ(write_children(box.get()),
              "\\T(47,2,2,0,1){\\HL(23,0,1,1)\\R(1,0){\\B{}\\B{}}\\R(1,0){\\B{}\\B{}}}");
  }
  EXPECT_EQ(ceq::live_count(), live);
}

TEST_F(MatrixTemplateTest, TwoByTwoWithRules) {
  ceq_ptr holder;
  ceq* m = laid_out(holder, ctempl_matrix::make_node(2, 2, 0, 0));
  cinfo_matrix& info = info_of(m);
  ceq* hl = ceq::create(ceq_kind_variable, 23, 0);
  ceq* vl = ceq::create(ceq_kind_variable, 22, 0);
  info.set_row_line(0, 0, 1, hl);
  info.set_column_line(0, 0, 1, vl);
  lay_out(m);
  // Rows 20 apart; columns 10 wide, 4 apart. The row rule overhangs by 2 on
  // both sides (ending 1 short on the right) and sits half way between row
  // 0's ink bottom (12) and row 1's top (20); the column rule reaches 1
  // above the top and centres in the column gap. Everything moves right by
  // 2 and down by 1 so that nothing lies before the origin.
  EXPECT_EQ(R::of(m->child), (R{2, 1, 12, 33}));
  EXPECT_EQ(R::of(m->child->next), (R{16, 1, 26, 33}));
  EXPECT_EQ(R::of(cell(m, 1, 1)), (R{0, 20, 10, 32}));
  EXPECT_EQ(R::of(hl), (R{0, 16, 27, 17}));
  EXPECT_EQ(R::of(vl), (R{13, 0, 14, 33}));
  EXPECT_EQ(hl->value, 1);
  EXPECT_EQ((R{hl->extent.left, hl->extent.top, hl->extent.right, hl->extent.bottom}), (R{0, 0, 27, 1}));
  EXPECT_TRUE(hl->flags & ceq_flag_laid_out);
  EXPECT_FALSE(hl->flags & (ceq_flag_new | ceq_flag_needs_layout));
  EXPECT_EQ(R::of(m), (R{0, 0, 27, 33}));
  // Two rows: the box's middle (16) on the font's axis: A 10, descent 1.
  EXPECT_EQ(m->baseline, 21);
}

TEST_F(MatrixTemplateTest, InnerRuleEndsHalfWayIntoTheGaps) {
  ceq_ptr holder;
  ceq* m = laid_out(holder, ctempl_matrix::make_node(3, 2, 0, 0));
  ceq* hl = ceq::create(ceq_kind_variable, 23, 0);
  info_of(m).set_row_line(0, 1, 1, hl);
  lay_out(m);
  // Column 1 runs 14..24 between gaps of 4: from 12 to 26 - 1.
  EXPECT_EQ(R::of(hl), (R{12, 15, 25, 16}));
  EXPECT_EQ(m->child->box.left, 0);
}

TEST_F(MatrixTemplateTest, TallRowKeepsTheMinimumGap) {
  set_spacing(matrix_min_line_gap, 5);
  ceq_ptr holder;
  ceq* m = laid_out(holder, ctempl_matrix::make_node(2, 2, 0, 0));
  shape(cell(m, 0, 0), 10, 30, 20, 0, 30);  // taller than the 12 of the font
  lay_out(m);
  // Baselines 20 apart would start row 1 at 31; its ink (30) + 5 wins.
  EXPECT_EQ(cell(m, 0, 1)->box.top, 35);
  // The short cell of row 0 sits on the row's baseline (20).
  EXPECT_EQ(cell(m, 1, 0)->box.top, 11);
}

TEST_F(MatrixTemplateTest, RowAlignmentsAndOddRowBaseline) {
  struct row {
    int32_t column_value;
    int32_t short_top;  // top of the 6-tall cell beside a 12-tall one in row 1
  };
  // Baseline: 20 + 9 - 4; top: 20; ink bottom: 20 + 12 - 6.
  const row rows[] = {{0, 25}, {1, 20}, {2, 26}};
  for (const row& r : rows) {
    ceq_ptr holder;
    ceq* m = laid_out(holder, ctempl_matrix::make_node(2, 3, 0, r.column_value));
    shape(cell(m, 1, 1), 10, 6, 4, 0, 6);
    lay_out(m);
    EXPECT_EQ(cell(m, 1, 1)->box.top, r.short_top) << r.column_value;
    // Three rows: on the middle row's baseline.
    EXPECT_EQ(m->baseline, cell(m, 0, 1)->box.top + 9) << r.column_value;
  }
  ceq_ptr holder;
  ceq* one = laid_out(holder, ctempl_matrix::make_node(1, 1, 0, 0));
  lay_out(one);
  EXPECT_EQ(one->baseline, 9);
}

TEST_F(MatrixTemplateTest, SameWidthAndCentredCells) {
  ceq_ptr holder;
  ceq* m = laid_out(holder, ctempl_matrix::make_node(2, 2, 1, 0));
  shape(cell(m, 0, 0), 6, 12, 9, 0, 12);
  shape(cell(m, 0, 1), 6, 12, 9, 0, 12);
  shape(cell(m, 1, 1), 4, 12, 9, 0, 12);
  lay_out(m);
  // Centred: the 4-wide cell under the 10-wide one.
  EXPECT_EQ(cell(m, 1, 1)->box.left, 3);
  EXPECT_EQ(m->child->next->box.left, 10);  // 6 + 4
  info_of(m).flag_1 = 1;
  lay_out(m);
  EXPECT_EQ(m->child->next->box.left, 14);  // as wide as the widest cell: 10 + 4
}

TEST_F(MatrixTemplateTest, EachColumnAlignsItsCellsItsOwnWay) {
  // An array's "lcr": the columns keep their own modes; the matrix's (centre)
  // is only what new columns take.
  ceq_ptr holder;
  ceq* m = laid_out(holder, ctempl_matrix::make_node(3, 2, 1, 0));
  int32_t mode = 0;
  for (ceq* col = m->child; col; col = col->next) dynamic_cast<cinfo_multibox*>(col->info)->align = mode++;
  for (int32_t c = 0; c < 3; ++c) shape(cell(m, c, 0), 4, 12, 9, 0, 12);  // under a 10-wide cell
  lay_out(m);
  EXPECT_EQ(cell(m, 0, 0)->box.left, 0);  // left
  EXPECT_EQ(cell(m, 1, 0)->box.left, 3);  // centred: (10 - 4) / 2
  EXPECT_EQ(cell(m, 2, 0)->box.left, 6);  // right: 10 - 4
  const std::string text = write_children(holder.get());
  EXPECT_NE(text.find("\\T(47,2,3,0,1)"), std::string::npos) << text;
  EXPECT_NE(text.find("\\R(0,0){\\B{}\\B{}}\\R(1,0){\\B{}\\B{}}\\R(2,0)"), std::string::npos) << text;
}

TEST_F(MatrixTemplateTest, SizeLevelReachesEveryCell) {
  ceq_ptr m(ctempl_matrix::make_node(2, 2, 1, 0));
  get_node_element(m.get())->set_size_level(m.get(), 1);
  for (ceq* col = m->child; col; col = col->next) {
    EXPECT_EQ(col->level, 1);
    for (ceq* c = col->child; c; c = c->next) EXPECT_EQ(c->level, 1);
  }
}

}  // namespace
