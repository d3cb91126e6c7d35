// Matrix rows and columns: cells, caret, separator-line records through
// execute, undo and redo (a property test over random sequences), and the
// 32 x 32 bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_matrix.h"
#include "editor/ceqn_editor.h"
#include "elements/templates/ctempl_matrix.h"
#include "elements/templates/matrix_lines.h"
#include "tests/commands/command_fixture.h"

namespace {

using Matrix = CommandTest;

// A rows x columns matrix of letters as native content.
std::string matrix_text(int rows, int columns, const std::string& rules = "") {
  // Letters run down each column before the next one starts: a 2 x 2 matrix has a, b in column 0
  // and c, d in column 1. The rules text goes between the header and the first column.
  std::string t = "\\B{\\T(47," + std::to_string(rows) + "," + std::to_string(columns) + ",0,0){" + rules;
  char c = 'a';
  for (int col = 0; col < columns; ++col) {
    t += "\\R(0,0){";
    for (int r = 0; r < rows; ++r) {
      t += "\\B{\\C(";
      t += c;
      t += ")}";
      // After z the letters begin again, which the 1 x 32 matrix needs.
      c = c == 'z' ? 'a' : static_cast<char>(c + 1);
    }
    t += "}";
  }
  return t + "}}";
}

// Looks the matrix up anew on each call, because change_matrix, its undo and its redo swap the
// node. It counts on the matrix being the root's first child.
ceq* matrix_of(ceqn_editor& ed) { return ed.root->child; }
cinfo_matrix& info_of(ceqn_editor& ed) { return *node_info_as<cinfo_matrix>(matrix_of(ed)); }
// The matrix's children are its columns and their children the cells, so the column comes first
// here, while the native text names rows first.
ceq* cell(ceqn_editor& ed, int column, int row) { return nth_child(nth_child(matrix_of(ed), column), row); }

void caret_in(ceqn_editor& ed, int column, int row) {
  ceq* c = cell(ed, column, row);
  // Clears a selection that an earlier step may have left, so that the command works from the
  // caret alone.
  ed.block_sel = 0;
  ed.set_caret(c, c->child);
}

TEST_F(Matrix, AddColumnRightOfTheLastAppendsAndUndoes) {
  load(matrix_text(2, 2));
  const std::string before = content();
  caret_in(*ed, 1, 1);
  // The first argument is 1 for rows and 2 for columns. The second is 0 to add after the caret's
  // line and 1 to add before it. From column 1 the new column is 2, and the caret moves there in
  // the same row.
  ASSERT_TRUE(ed->add_matrix_lines(2, 0));
  EXPECT_EQ(info_of(*ed).columns, 3);
  EXPECT_EQ(count_siblings(matrix_of(*ed)->child), 3);
  EXPECT_EQ(ed->cur_box, cell(*ed, 2, 1));
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(info_of(*ed).columns, 3);
  EXPECT_EQ(ed->cur_box, cell(*ed, 2, 1));
}

TEST_F(Matrix, DeleteLastRowPutsTheCaretInTheNewLastRow) {
  load(matrix_text(3, 2));
  const std::string before = content();
  caret_in(*ed, 0, 2);
  ASSERT_TRUE(ed->delete_matrix_lines(1));
  EXPECT_EQ(info_of(*ed).rows, 2);
  // Row 2 is gone, so the caret moves up to row 1 and keeps its column.
  EXPECT_EQ(ed->cur_box, cell(*ed, 0, 1));
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  EXPECT_EQ(ed->cur_box, cell(*ed, 0, 2));
}

TEST_F(Matrix, DeletingAColumnMovesRowRuleSpans) {
  // The rule spans columns 2 to 4 of 5. Deleting 0, before it, shifts both ends to 1..3; deleting
  // 3 or 4 only pulls the end in, to 2..3. Deleting 2, its first column, moves the start back as
  // well, to 1..3.
  const struct {
    int deleted;
    int from;
    int to;
  } cases[] = {{2, 1, 3}, {3, 2, 3}, {0, 1, 3}, {4, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleted);
    load(matrix_text(2, 5, "\\HL(23,0,2,4)"));
    const std::string before = content();
    caret_in(*ed, c.deleted, 0);
    ASSERT_TRUE(ed->delete_matrix_lines(2));
    EXPECT_EQ(info_of(*ed).row_line[0].from, c.from);
    EXPECT_EQ(info_of(*ed).row_line[0].to, c.to);
    ASSERT_TRUE(ed->undo());
    EXPECT_EQ(content(), before);
  }
}

TEST_F(Matrix, ASpanAtTheFirstColumnStaysInTheGrid) {
  // Column 0 goes under a rule over columns 0..2: the rule keeps 0..1.
  load(matrix_text(2, 3, "\\HL(23,0,0,2)\\HL(23,1,0,0)"));
  const std::string before = content();
  // Kept to show that undo brings back the same line node and not a new one.
  ceq* lone = info_of(*ed).row_line[1].glyph;
  ASSERT_NE(lone, nullptr);
  caret_in(*ed, 0, 0);
  // For the first rule the start cannot go below 0, so 0..2 becomes 0..1. For the second, 0..0
  // would end at -1 and nothing is left to span.
  ASSERT_TRUE(ed->delete_matrix_lines(2));
  EXPECT_EQ(info_of(*ed).row_line[0].from, 0);
  EXPECT_EQ(info_of(*ed).row_line[0].to, 1);
  // The rule over column 0 alone spans nothing now and loses its line.
  EXPECT_EQ(info_of(*ed).row_line[1].glyph, nullptr);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(info_of(*ed).row_line[1].glyph, lone);
  EXPECT_EQ(content(), before);
}

TEST_F(Matrix, ThirtyTwoIsTheLimit) {
  load(matrix_text(1, 32));
  caret_in(*ed, 31, 0);
  EXPECT_FALSE(ed->add_matrix_lines(2, 0));
  EXPECT_FALSE(ed->add_matrix_lines(2, 1));
  // The limit holds for each axis by itself: with 32 columns and a single row, a row can still be
  // added.
  EXPECT_TRUE(ed->add_matrix_lines(1, 0));
  EXPECT_EQ(info_of(*ed).columns, 32);
  // A rebuilt matrix beyond 32 x 32 is refused too.
  ceq* big = ctempl_matrix::make_node(4, 4, 0, 0);
  ASSERT_NE(big, nullptr);
  // Only the count is raised past the limit by hand; the node was built as 4 x 4, which make_node
  // accepts.
  node_info_as<cinfo_matrix>(big)->rows = 33;
  EXPECT_FALSE(ed->change_matrix(matrix_of(*ed), big));
  // The last column and the last row stay.
  load(matrix_text(1, 1));
  caret_in(*ed, 0, 0);
  EXPECT_FALSE(ed->delete_matrix_lines(1));
  EXPECT_FALSE(ed->delete_matrix_lines(2));
}

TEST_F(Matrix, ChangeMatrixKeepsTheCellsThatFit) {
  load(matrix_text(2, 2));
  ceq* old = matrix_of(*ed);
  const std::string before = content();
  ceq* bigger = ctempl_matrix::make_node(3, 3, 0, 0);
  ASSERT_TRUE(ed->change_matrix(old, bigger));
  EXPECT_EQ(matrix_of(*ed), bigger);
  // Cells keep their column and row: d was at column 1, row 1 of the old matrix. The cells beyond
  // the old size start empty.
  EXPECT_EQ(cell(*ed, 1, 1)->child->value, 'd');
  EXPECT_EQ(cell(*ed, 2, 2)->child, nullptr);
  EXPECT_EQ(ed->cur_box, cell(*ed, 0, 0));
  ASSERT_TRUE(ed->undo());
  // Undo puts the old matrix node back and redo the new one, so both pointers stay usable
  // throughout the test.
  EXPECT_EQ(matrix_of(*ed), old);
  EXPECT_EQ(content(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(matrix_of(*ed), bigger);
}

TEST_F(Matrix, MultiLineCellsTakeTheCaretInALine) {
  load("\\B{\\T(47,2,1,0,0){\\R(0,0){\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}\\B{\\C(c)}}}}");
  // The first cell is a multi-line box, so its children are lines and this is the second, holding
  // b.
  ceq* line = cell(*ed, 0, 0)->child->next;
  ed->set_caret(line, line->child);
  ASSERT_TRUE(ed->add_matrix_lines(2, 0));
  // A caret belongs in a line, whose kind is ceq_kind_box, and never directly in the multibox
  // around it. The same check follows the row deletion and its undo.
  EXPECT_EQ(ed->cur_box->kind, ceq_kind_box);
  ed->set_caret(line, line->child);
  ASSERT_TRUE(ed->delete_matrix_lines(1));  // the row of the multi-line cell
  EXPECT_EQ(ed->cur_box->kind, ceq_kind_box);
  EXPECT_EQ(info_of(*ed).rows, 1);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->cur_box->kind, ceq_kind_box);
}

// --- Property test ----------------------------------------------------------------

struct model {
  int rows = 0;
  int columns = 0;
  cmatrix_line row_line[cinfo_matrix::max_lines];
  cmatrix_line column_line[cinfo_matrix::max_lines];
};

// info_of returns a reference to live data that the next command changes, so the states before and
// after a step have to be copies.
model snapshot(const cinfo_matrix& m) {
  model s;
  s.rows = m.rows;
  s.columns = m.columns;
  std::copy(std::begin(m.row_line), std::end(m.row_line), s.row_line);
  std::copy(std::begin(m.column_line), std::end(m.column_line), s.column_line);
  return s;
}

bool same_lines(const cmatrix_line* a, const cmatrix_line* b) {
  for (int i = 0; i < cinfo_matrix::max_lines; ++i) {
    if (a[i].glyph != b[i].glyph) return false;
    // The span counts only where there is a line. A record without a glyph may hold any from and
    // to.
    if (a[i].glyph && (a[i].from != b[i].from || a[i].to != b[i].to)) return false;
  }
  return true;
}

void expect_same(const model& a, const model& b) {
  EXPECT_EQ(a.rows, b.rows);
  EXPECT_EQ(a.columns, b.columns);
  EXPECT_TRUE(same_lines(a.row_line, b.row_line));
  EXPECT_TRUE(same_lines(a.column_line, b.column_line));
}

// The records after a step, worked out from the table of the reference.
model expected_after(const model& m, bool add, bool rows, int pos) {
  model e = m;
  // mine holds the rules on the axis that gains or loses a line. other holds the rules across it,
  // whose from and to are positions on that axis.
  cmatrix_line* mine = rows ? e.row_line : e.column_line;
  cmatrix_line* other = rows ? e.column_line : e.row_line;
  const int count = rows ? m.rows : m.columns;
  const int other_count = rows ? m.columns : m.rows;
  if (add) {
    // Goes from the end down so that no record is overwritten before it has moved: with count 3
    // and pos 1, record 2 goes to 3, then 1 to 2, and 1 is cleared for the new line.
    for (int i = count - 1; i >= pos; --i) mine[i + 1] = mine[i];
    mine[pos] = cmatrix_line{};
  } else {
    // The records after pos close the gap, and the last one, now a duplicate, is cleared.
    for (int i = pos; i < count - 1; ++i) mine[i] = mine[i + 1];
    mine[count - 1] = cmatrix_line{};
  }
  for (int i = 0; i < other_count; ++i) {
    cmatrix_line& l = other[i];
    if (!l.glyph) continue;
    if (add) {
      // A span that starts at or after pos shifts as a whole, and one that pos falls into grows:
      // 1..2 with pos 2 becomes 1..3.
      l.from += l.from >= pos ? 1 : 0;
      l.to += l.to >= pos ? 1 : 0;
    } else {
      if (l.from >= pos) {
        // The start stops at 0 while the end still goes down, so 0..2 becomes 0..1.
        l.from = std::max(0, l.from - 1);
        --l.to;
      } else if (l.to >= pos) {
        --l.to;
      }
      // Reached only by a span of 0..0 whose one position is deleted: its start stays 0, its end
      // becomes -1, and the line goes.
      if (l.to < l.from) l.glyph = nullptr;
    }
  }
  (rows ? e.rows : e.columns) += add ? 1 : -1;
  return e;
}

// Checks the tree against the counts in the info, and that each line hangs on the matrix with 0 <=
// from <= to < the count across it. expect_same cannot show this, since it compares records only.
void expect_sound(ceqn_editor& ed) {
  const cinfo_matrix& m = info_of(ed);
  EXPECT_EQ(count_siblings(matrix_of(ed)->child), m.columns);
  for (ceq* col = matrix_of(ed)->child; col; col = col->next) EXPECT_EQ(count_siblings(col->child), m.rows);
  auto spans = [&](const cmatrix_line* lines, int count, int other) {
    for (int i = 0; i < count; ++i) {
      if (!lines[i].glyph) continue;
      EXPECT_EQ(lines[i].glyph->parent, matrix_of(ed));
      EXPECT_LE(0, lines[i].from);
      EXPECT_LE(lines[i].from, lines[i].to);
      EXPECT_LT(lines[i].to, other);
    }
  };
  spans(m.row_line, m.rows, m.columns);
  spans(m.column_line, m.columns, m.rows);
}

TEST_F(Matrix, RandomSequencesKeepTheLineRecordsExact) {
  // The fixed seed repeats the same sequences on each run. Taking the remainder by hand, not
  // through a standard distribution, keeps them the same across libraries. pick(n) gives 0 to n -
  // 1 and needs n above 0.
  std::mt19937 rng(20260412);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int run = 0; run < 12; ++run) {
    SCOPED_TRACE(run);
    const int rows = 1 + pick(4);
    const int columns = 1 + pick(4);
    std::string rules;
    for (int i = 0; i < rows; ++i) {
      if (pick(2)) continue;
      const int a = pick(columns);
      const int b = pick(columns);
      // Two picks in either order are sorted, so that the span starts with from <= to.
      rules += "\\HL(23," + std::to_string(i) + "," + std::to_string(std::min(a, b)) + "," +
               std::to_string(std::max(a, b)) + ")";
    }
    for (int i = 0; i < columns; ++i) {
      if (pick(2)) continue;
      const int a = pick(rows);
      const int b = pick(rows);
      rules += "\\VL(22," + std::to_string(i) + "," + std::to_string(std::min(a, b)) + "," +
               std::to_string(std::max(a, b)) + ")";
    }
    load(matrix_text(rows, columns, rules));
    for (int step = 0; step < 25; ++step) {
      SCOPED_TRACE(step);
      const cinfo_matrix& m = info_of(*ed);
      const int col = pick(m.columns);
      const int row = pick(m.rows);
      caret_in(*ed, col, row);
      const bool add = pick(2) == 0;
      const bool on_rows = pick(2) == 0;
      const int side = pick(2);
      // Copied before the command runs, because m refers to the live info.
      const model before = snapshot(m);
      const bool ok = add ? ed->add_matrix_lines(on_rows ? 1 : 2, side) : ed->delete_matrix_lines(on_rows ? 1 : 2);
      const int count = on_rows ? before.rows : before.columns;
      if (!ok) {
        // A refusal is right only at a bound. From at most 4 lines, 25 steps reach at most 29, so
        // in this test only deleting the last line may be refused.
        EXPECT_TRUE(add ? count >= 32 : count <= 1);
        expect_same(snapshot(info_of(*ed)), before);
        continue;
      }
      // The index of the line added or deleted: with the caret in row 2, adding after it gives 3,
      // while adding before it or deleting gives 2.
      const int pos = (on_rows ? row : col) + (add && side == 0 ? 1 : 0);
      const model after = snapshot(info_of(*ed));
      expect_same(after, expected_after(before, add, on_rows, pos));
      expect_sound(*ed);
      ASSERT_TRUE(ed->undo());
      expect_same(snapshot(info_of(*ed)), before);
      expect_sound(*ed);
      // Redo has to give the same records as the first execution, down to the glyph pointers.
      ASSERT_TRUE(ed->redo());
      expect_same(snapshot(info_of(*ed)), after);
      if (pick(4) == 0) ed->undo();  // sometimes the next step starts from the undone state
    }
  }
}

}  // namespace
