// Templates inserted at the caret: round trips of the native text through
// undo and redo, the slot that takes a wrapped selection and the caret, the
// levels and attributes given to new nodes, and refused insertions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "core/native/native_document_io.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_do_result.h"
#include "editor/cinfo_do_insert_template.h"
#include "elements/templates/ctempl_angle_division.h"
#include "elements/templates/ctempl_arrow_over_box.h"
#include "elements/templates/ctempl_arrow_under_box.h"
#include "elements/templates/ctempl_arrow_under_over_box.h"
#include "elements/templates/ctempl_box.h"
#include "elements/templates/ctempl_buildrel.h"
#include "elements/templates/ctempl_centerarrow.h"
#include "elements/templates/ctempl_diagonal_fraction.h"
#include "elements/templates/ctempl_division.h"
#include "elements/templates/ctempl_division_quotient.h"
#include "elements/templates/ctempl_int_box.h"
#include "elements/templates/ctempl_int_sub_box.h"
#include "elements/templates/ctempl_int_sub_super_box.h"
#include "elements/templates/ctempl_int_under_box.h"
#include "elements/templates/ctempl_int_under_over_box.h"
#include "elements/templates/ctempl_left.h"
#include "elements/templates/ctempl_left_accent.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_lower_horizontal.h"
#include "elements/templates/ctempl_lsubscript.h"
#include "elements/templates/ctempl_lsubscript_lsuperscript.h"
#include "elements/templates/ctempl_lsuperscript.h"
#include "elements/templates/ctempl_matrix.h"
#include "elements/templates/ctempl_mid.h"
#include "elements/templates/ctempl_negate.h"
#include "elements/templates/ctempl_op_box.h"
#include "elements/templates/ctempl_op_over.h"
#include "elements/templates/ctempl_op_sub.h"
#include "elements/templates/ctempl_op_sub_box.h"
#include "elements/templates/ctempl_op_sub_super.h"
#include "elements/templates/ctempl_op_sub_super_box.h"
#include "elements/templates/ctempl_op_super.h"
#include "elements/templates/ctempl_op_under.h"
#include "elements/templates/ctempl_op_under_box.h"
#include "elements/templates/ctempl_op_under_over.h"
#include "elements/templates/ctempl_op_under_over_box.h"
#include "elements/templates/ctempl_over.h"
#include "elements/templates/ctempl_over_script.h"
#include "elements/templates/ctempl_overarrow.h"
#include "elements/templates/ctempl_rdivision.h"
#include "elements/templates/ctempl_rdivision_quotient.h"
#include "elements/templates/ctempl_right.h"
#include "elements/templates/ctempl_right_accent.h"
#include "elements/templates/ctempl_root_of.h"
#include "elements/templates/ctempl_rroot_of.h"
#include "elements/templates/ctempl_rsqrt.h"
#include "elements/templates/ctempl_script_diagonal_fraction.h"
#include "elements/templates/ctempl_script_vertical_fraction.h"
#include "elements/templates/ctempl_slash_fraction.h"
#include "elements/templates/ctempl_slot_full.h"
#include "elements/templates/ctempl_slot_symbol.h"
#include "elements/templates/ctempl_sqrt.h"
#include "elements/templates/ctempl_subscript.h"
#include "elements/templates/ctempl_subscript_superscript.h"
#include "elements/templates/ctempl_superscript.h"
#include "elements/templates/ctempl_under.h"
#include "elements/templates/ctempl_under_over_script.h"
#include "elements/templates/ctempl_under_script.h"
#include "elements/templates/ctempl_underarrow.h"
#include "elements/templates/ctempl_upper_accent.h"
#include "elements/templates/ctempl_upper_horizontal.h"
#include "elements/templates/ctempl_vertical_fraction.h"
#include "elements/templates/ctempl_wide.h"
#include "elements/templates/matrix_dialog_settings.h"
#include "tests/insertion/templates_fixture.h"

namespace {

using tmpl_test::at;
using insert_fn = std::function<bool(ceqn_editor&, ceqn_do_result&)>;

// One row per template class. The subtype is both what the inserted node must carry and the key by
// which of() finds the row; the name only labels failures.
struct entry {
  const char* name;
  int32_t subtype;
  insert_fn insert;
  std::vector<int> target;  // path from the template to the caret's slot ("Western" on)
};

// clang-format off
const std::vector<entry>& entries() {
  // Built once, on the first call, and shared by the tests. The lambdas fix the extra arguments of
  // a class, so all rows can be called alike. There are no rows for subtypes 48 to 51; the accent
  // templates, 49 and 50 among them, work on the item before the caret and have their own tests
  // below. The matrix target has two steps, a column and then a cell.
  static const std::vector<entry> all = {
      {"left_right", 0, [](auto& e, auto& r) { return ctempl_left_right::insert_at_cursor(e, r, 3, 4); }, {0}},
      {"left", 1, [](auto& e, auto& r) { return ctempl_left::insert_at_cursor(e, r, 3); }, {0}},
      {"right", 2, [](auto& e, auto& r) { return ctempl_right::insert_at_cursor(e, r, 4); }, {0}},
      {"upper_horizontal", 3, [](auto& e, auto& r) { return ctempl_upper_horizontal::insert_at_cursor(e, r, 15); }, {0}},
      {"lower_horizontal", 4, [](auto& e, auto& r) { return ctempl_lower_horizontal::insert_at_cursor(e, r, 16); }, {0}},
      {"mid", 5, [](auto& e, auto& r) { return ctempl_mid::insert_at_cursor(e, r, 22); }, {0}},
      {"vertical_fraction", 6, [](auto& e, auto& r) { return ctempl_vertical_fraction::insert_at_cursor(e, r, 0); }, {1}},
      {"script_vertical_fraction", 7, [](auto& e, auto& r) { return ctempl_script_vertical_fraction::insert_at_cursor(e, r); }, {1}},
      {"diagonal_fraction", 8, [](auto& e, auto& r) { return ctempl_diagonal_fraction::insert_at_cursor(e, r); }, {0}},
      {"script_diagonal_fraction", 9, [](auto& e, auto& r) { return ctempl_script_diagonal_fraction::insert_at_cursor(e, r); }, {0}},
      {"slash_fraction", 10, [](auto& e, auto& r) { return ctempl_slash_fraction::insert_at_cursor(e, r); }, {0}},
      {"sqrt", 11, [](auto& e, auto& r) { return ctempl_sqrt::insert_at_cursor(e, r); }, {0}},
      {"root_of", 12, [](auto& e, auto& r) { return ctempl_root_of::insert_at_cursor(e, r); }, {0}},
      {"division", 13, [](auto& e, auto& r) { return ctempl_division::insert_at_cursor(e, r); }, {0}},
      {"division_quotient", 14, [](auto& e, auto& r) { return ctempl_division_quotient::insert_at_cursor(e, r); }, {0}},
      {"subscript_superscript", 15, [](auto& e, auto& r) { return ctempl_subscript_superscript::insert_at_cursor(e, r); }, {0}},
      {"subscript", 16, [](auto& e, auto& r) { return ctempl_subscript::insert_at_cursor(e, r); }, {0}},
      {"superscript", 17, [](auto& e, auto& r) { return ctempl_superscript::insert_at_cursor(e, r); }, {0}},
      {"lsubscript_lsuperscript", 18, [](auto& e, auto& r) { return ctempl_lsubscript_lsuperscript::insert_at_cursor(e, r); }, {0}},
      {"lsubscript", 19, [](auto& e, auto& r) { return ctempl_lsubscript::insert_at_cursor(e, r); }, {0}},
      {"lsuperscript", 20, [](auto& e, auto& r) { return ctempl_lsuperscript::insert_at_cursor(e, r); }, {0}},
      {"under_over_script", 21, [](auto& e, auto& r) { return ctempl_under_over_script::insert_at_cursor(e, r); }, {0}},
      {"under_script", 22, [](auto& e, auto& r) { return ctempl_under_script::insert_at_cursor(e, r); }, {0}},
      {"over_script", 23, [](auto& e, auto& r) { return ctempl_over_script::insert_at_cursor(e, r); }, {0}},
      {"op_sub_super", 24, [](auto& e, auto& r) { return ctempl_op_sub_super::insert_at_cursor(e, r); }, {0}},
      {"op_sub", 25, [](auto& e, auto& r) { return ctempl_op_sub::insert_at_cursor(e, r); }, {0}},
      {"op_super", 26, [](auto& e, auto& r) { return ctempl_op_super::insert_at_cursor(e, r); }, {0}},
      {"op_under_over", 27, [](auto& e, auto& r) { return ctempl_op_under_over::insert_at_cursor(e, r); }, {0}},
      {"op_under", 28, [](auto& e, auto& r) { return ctempl_op_under::insert_at_cursor(e, r); }, {0}},
      {"op_over", 29, [](auto& e, auto& r) { return ctempl_op_over::insert_at_cursor(e, r); }, {0}},
      {"int_box", 30, [](auto& e, auto& r) { return ctempl_int_box::insert_at_cursor(e, r, 0, 0, 1); }, {0}},
      {"int_sub_box", 31, [](auto& e, auto& r) { return ctempl_int_sub_box::insert_at_cursor(e, r, 1, 0, 2); }, {0}},
      {"int_sub_super_box", 32, [](auto& e, auto& r) { return ctempl_int_sub_super_box::insert_at_cursor(e, r, 0, 1, 1); }, {0}},
      {"int_under_box", 33, [](auto& e, auto& r) { return ctempl_int_under_box::insert_at_cursor(e, r, 0, 2, 1); }, {0}},
      {"int_under_over_box", 34, [](auto& e, auto& r) { return ctempl_int_under_over_box::insert_at_cursor(e, r, 1, 3, 1); }, {0}},
      {"op_box", 35, [](auto& e, auto& r) { return ctempl_op_box::insert_at_cursor(e, r, 450, 1); }, {0}},
      {"op_sub_box", 36, [](auto& e, auto& r) { return ctempl_op_sub_box::insert_at_cursor(e, r, 389, 1); }, {0}},
      {"op_sub_super_box", 37, [](auto& e, auto& r) { return ctempl_op_sub_super_box::insert_at_cursor(e, r, 145, 1); }, {0}},
      {"op_under_box", 38, [](auto& e, auto& r) { return ctempl_op_under_box::insert_at_cursor(e, r, 84, 1); }, {0}},
      {"op_under_over_box", 39, [](auto& e, auto& r) { return ctempl_op_under_over_box::insert_at_cursor(e, r, 86, 1); }, {0}},
      {"arrow_under_over_box", 40, [](auto& e, auto& r) { return ctempl_arrow_under_over_box::insert_at_cursor(e, r, 29); }, {1}},
      {"arrow_under_box", 41, [](auto& e, auto& r) { return ctempl_arrow_under_box::insert_at_cursor(e, r, 30); }, {0}},
      {"arrow_over_box", 42, [](auto& e, auto& r) { return ctempl_arrow_over_box::insert_at_cursor(e, r, 31); }, {0}},
      {"underarrow", 43, [](auto& e, auto& r) { return ctempl_underarrow::insert_at_cursor(e, r, 52); }, {0}},
      {"overarrow", 44, [](auto& e, auto& r) { return ctempl_overarrow::insert_at_cursor(e, r, 51); }, {0}},
      {"under", 45, [](auto& e, auto& r) { return ctempl_under::insert_at_cursor(e, r, 16); }, {0}},
      {"over", 46, [](auto& e, auto& r) { return ctempl_over::insert_at_cursor(e, r, 15); }, {0}},
      {"matrix", 47, [](auto& e, auto& r) { return ctempl_matrix::insert_at_cursor(e, r, 2, 3, 1, 0); }, {0, 0}},
      {"buildrel", 52, [](auto& e, auto& r) { return ctempl_buildrel::insert_at_cursor(e, r); }, {0}},
      {"wide", 53, [](auto& e, auto& r) { return ctempl_wide::insert_at_cursor(e, r, 450); }, {0}},
      {"rdivision", 54, [](auto& e, auto& r) { return ctempl_rdivision::insert_at_cursor(e, r); }, {0}},
      {"rdivision_quotient", 55, [](auto& e, auto& r) { return ctempl_rdivision_quotient::insert_at_cursor(e, r); }, {0}},
      {"negate", 56, [](auto& e, auto& r) { return ctempl_negate::insert_at_cursor(e, r, 21); }, {0}},
      {"box", 57, [](auto& e, auto& r) { return ctempl_box::insert_at_cursor(e, r, 0); }, {0}},
      {"slot_full", 58, [](auto& e, auto& r) { return ctempl_slot_full::insert_at_cursor(e, r); }, {0}},
      {"slot_symbol", 59, [](auto& e, auto& r) { return ctempl_slot_symbol::insert_at_cursor(e, r); }, {0}},
      {"angle_division", 60, [](auto& e, auto& r) { return ctempl_angle_division::insert_at_cursor(e, r, 56); }, {0}},
      {"rsqrt", 61, [](auto& e, auto& r) { return ctempl_rsqrt::insert_at_cursor(e, r); }, {0}},
      {"rroot_of", 62, [](auto& e, auto& r) { return ctempl_rroot_of::insert_at_cursor(e, r); }, {0}},
      {"centerarrow", 63, [](auto& e, auto& r) { return ctempl_centerarrow::insert_at_cursor(e, r, 53); }, {0}},
  };
  return all;
}
// clang-format on

// The entry point of a subtype.
insert_fn of(int32_t subtype) {
  for (const entry& e : entries())
    if (e.subtype == subtype) return e.insert;
  // A missing row is reported here, and the function returned refuses the insertion, so a caller
  // that asserts success stops there instead of calling an empty std::function.
  ADD_FAILURE() << "no entry for subtype " << subtype;
  return [](auto&, auto&) { return false; };
}

// at() takes an initializer list, which cannot be made from a vector at run time, so the path is
// walked one index at a time. An empty path gives back the node itself.
ceq* path_from(ceq* node, const std::vector<int>& path) {
  for (int index : path) node = at(node, {index});
  return node;
}

class InsertTemplate : public TemplateInsertTest {
 protected:
  // The text written, read back into a fresh document and written again.
  std::string reread(const std::string& written) {
    // A second editor keeps `ed` and its caret out of the check. Text that cannot be read gives a
    // marker that differs from any written document, so the caller's comparison fails instead of
    // the read error going unnoticed.
    ceqn_editor other;
    if (!read_native_document(other, written)) return "<unreadable>";
    return write_native_document(other);
  }
  // Undo gives back `before`, then redo gives back `after`.
  void expect_undo_redo(ceqn_do_result& r, const std::string& before, const std::string& after) {
    // A failed ASSERT leaves only this helper. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so
    // that the test itself stops as well. Undo has to come first, because redo starts from the
    // undone state.
    ASSERT_TRUE(r.undo_insertion(*ed));
    EXPECT_EQ(text(), before);
    ASSERT_TRUE(r.redo_insertion(*ed));
    EXPECT_EQ(text(), after);
  }
};

// Runs each row of the table on "ab" with the caret after "a", so the new node must land between
// the two characters. Links and caret are checked before the refresh, as the insertion itself left
// them; the text is taken after it.
TEST_F(InsertTemplate, EveryClassInsertsAtTheCaretUndoesAndRedoes) {
  for (const entry& e : entries()) {
    SCOPED_TRACE(e.name);
    load("\\B{\\C(ab)}");
    const std::string before = text();
    ceq* a = at(ed->root, {0});
    ed->set_caret(ed->root, a);
    // Declared inside the loop, so the record is gone before the next pass loads another document.
    ceqn_do_result r;
    ASSERT_TRUE(e.insert(*ed, r));
    EXPECT_EQ(r.kind, do_insert_template);
    ceq* node = at(ed->root, {1});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->kind, ceq_kind_template);
    EXPECT_EQ(node->subtype, e.subtype);
    EXPECT_EQ(node->prev, a);
    EXPECT_EQ(node->parent, ed->root);
    EXPECT_EQ(at(ed->root, {2})->value, 'b');
    // The caret moves into the slot named by the table, and a null current item means the front of
    // that slot. For a matrix this is the first cell of the first column, path {0, 0}.
    EXPECT_EQ(ed->cur_box, path_from(node, e.target));
    EXPECT_EQ(ed->cur_item, nullptr);
    refresh();
    const std::string after = text();
    EXPECT_NE(after, before);
    // Writing, reading and writing again must give the same text, so nothing in the new template
    // is lost or changed by a save.
    EXPECT_EQ(reread(after), after);
    ASSERT_NO_FATAL_FAILURE(expect_undo_redo(r, before, after));
  }
}

// Covers the two linking cases that have no item before the caret. The first template goes in
// front of "a" and pushes it to index 1. The second becomes the only child of the empty radicand,
// which is where the first insertion left the caret.
TEST_F(InsertTemplate, LinksAtTheStartOfAFullBoxAndIntoAnEmptyOne) {
  load("\\B{\\C(a)}");
  ceqn_do_result first;
  ASSERT_TRUE(ctempl_sqrt::insert_at_cursor(*ed, first));  // caret at the root's start
  ceq* sqrt_node = at(ed->root, {0});
  EXPECT_EQ(sqrt_node->subtype, 11);
  EXPECT_EQ(at(ed->root, {1})->value, 'a');
  ceq* radicand = at(sqrt_node, {0});
  ASSERT_EQ(ed->cur_box, radicand);
  ASSERT_EQ(radicand->child, nullptr);
  ceqn_do_result second;
  ASSERT_TRUE(ctempl_superscript::insert_at_cursor(*ed, second));
  ASSERT_NE(radicand->child, nullptr);
  EXPECT_EQ(radicand->child->subtype, 17);
  EXPECT_EQ(radicand->child->parent, radicand);
  // The path {0, 0} goes from the radicand to the superscript template and on to its script slot,
  // so the caret has moved one template deeper.
  EXPECT_EQ(ed->cur_box, at(radicand, {0, 0}));
}

// `western` is the value given to the user setting before the insertion, and `target` is the path
// from the new template to the slot that must receive the selection.
struct wrap_case {
  const char* name;
  int32_t subtype;
  int32_t western;
  std::vector<int> target;
};

TEST_F(InsertTemplate, SelectionIsWrappedIntoTheTargetSlotAndStaysSelected) {
  // The setting decides the slot where a template has two candidates. With a fraction (6) the
  // selection goes to child 1 when Western is 1 and to child 0 when it is 0; buildrel (52) has it
  // the other way round. The last three rows have only the Western case.
  const std::vector<wrap_case> cases = {
      {"fraction western", 6, 1, {1}},
      {"fraction eastern", 6, 0, {0}},
      {"script fraction eastern", 7, 0, {0}},
      {"buildrel western", 52, 1, {0}},
      {"buildrel eastern", 52, 0, {1}},
      {"two-text arrow western", 40, 1, {1}},
      {"two-text arrow eastern", 40, 0, {0}},
      {"sqrt", 11, 1, {0}},
      {"operand of a sum", 35, 1, {0}},
      {"matrix", 47, 1, {0, 0}},
  };
  for (const wrap_case& c : cases) {
    SCOPED_TRACE(c.name);
    load("\\B{\\C(abcd)}");
    // Set in each pass, since the rows switch between both values, and before the insertion, which
    // reads it when it picks the slot.
    get_user_settings().Western = c.western;
    const std::string before = text();
    ed->select_range(ed->root, at(ed->root, {0}), ed->root, at(ed->root, {2}));  // "bc"
    ceqn_do_result r;
    ASSERT_TRUE(of(c.subtype)(*ed, r));
    ceq* node = at(ed->root, {1});
    ceq* slot = path_from(node, c.target);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(at(slot, {0}), nullptr);
    EXPECT_EQ(at(slot, {0})->value, 'b');
    EXPECT_EQ(at(slot, {1})->value, 'c');
    EXPECT_EQ(at(slot, {2}), nullptr);
    // "a" and "d" stay outside, so the root holds exactly three items: "a", the template and "d".
    EXPECT_EQ(at(ed->root, {2})->value, 'd');
    EXPECT_EQ(at(ed->root, {3}), nullptr);
    // The wrapped nodes take the slot's size (script text of the arrows).
    EXPECT_EQ(at(slot, {0})->level, slot->level);
    EXPECT_EQ(at(slot, {1})->level, slot->level);
    // Selected where it landed; the caret at the slot's start.
    EXPECT_EQ(ed->block_sel, 1);
    EXPECT_EQ(ed->sel_start_box, slot);
    EXPECT_EQ(ed->sel_end_box, slot);
    // A selection end names the item it comes after. The null start is the front of the slot and
    // the end is "c", so "bc" is covered just as it was in the root, where the range ran from "a"
    // to "c".
    EXPECT_EQ(ed->sel_start_item, nullptr);
    EXPECT_EQ(ed->sel_end_item, at(slot, {1}));
    EXPECT_EQ(ed->cur_box, slot);
    // Every other box slot stays empty.
    for (ceq* child = node->child; child; child = child->next) {
      if (child != slot && child->kind == ceq_kind_box) {
        EXPECT_EQ(child->child, nullptr);
      }
    }
    // The cast relies on the record being the template insertion's own type, which is what a
    // successful insertion stores. `replaced` is set because the selection was taken out of the
    // root first; undo has to reverse that removal as well as take out the template.
    auto* record = static_cast<cinfo_do_insert_template*>(r.record());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->node, node);
    EXPECT_NE(record->replaced, nullptr);
    refresh();
    const std::string after = text();
    ASSERT_NO_FATAL_FAILURE(expect_undo_redo(r, before, after));
  }
}

// The selection starts after "a" in the first line and ends after "c" in the second, so it holds
// the tail of one line and the head of the next. Taking it out leaves "a" and "d", which join into
// one line, while the selected part keeps its line break inside the radicand.
TEST_F(InsertTemplate, SelectionOverTwoLinesBecomesAMultiLineSlot) {
  load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  const std::string before = text();
  ceq* first_line = at(ed->root, {0});
  ceq* second_line = at(ed->root, {1});
  ed->select_range(first_line, at(first_line, {0}), second_line, at(second_line, {0}));  // "b", "c"
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_sqrt::insert_at_cursor(*ed, r));
  // The two lines joined: the root is one box again, "a" sqrt "d".
  ASSERT_EQ(ed->root->kind, ceq_kind_box);
  ceq* node = at(ed->root, {1});
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->subtype, 11);
  EXPECT_EQ(at(ed->root, {2})->value, 'd');
  ceq* slot = at(node, {0});
  ASSERT_EQ(slot->kind, ceq_kind_multibox);
  // Inside the slot the first index is now the line: {0, 0} is "b" and {1, 0} is "c".
  EXPECT_EQ(at(slot, {0, 0})->value, 'b');
  EXPECT_EQ(at(slot, {1, 0})->value, 'c');
  EXPECT_EQ(at(slot, {2}), nullptr);
  EXPECT_EQ(ed->block_sel, 1);
  EXPECT_EQ(ed->sel_start_box, slot);
  // The selection belongs to the multi-line slot itself, but the caret needs a line to stand in
  // and goes to the first one.
  EXPECT_EQ(ed->cur_box, at(slot, {0}));
  refresh();
  const std::string after = text();
  EXPECT_EQ(reread(after), after);
  ASSERT_NO_FATAL_FAILURE(expect_undo_redo(r, before, after));
}

// The template can be built here, but the selection cannot be taken out, so the insertion has to
// back out without a trace. The expected text is the one after the first insertion and therefore
// still contains the square root.
TEST_F(InsertTemplate, RefusedRemovalOfTheSelectionLeavesTheTreeAsItWas) {
  load("\\B{\\C(a)}");
  ceqn_do_result first;
  ASSERT_TRUE(ctempl_sqrt::insert_at_cursor(*ed, first));
  refresh();
  const std::string before = text();
  // The radical sign selected alone cannot be removed.
  ceq* sign = at(ed->root, {0, 1});
  ed->select_range(at(ed->root, {0, 0}), nullptr, at(ed->root, {0, 0}), sign);
  ed->set_caret(ed->root, sign);
  // Makes sure the ends and caret set by hand really form an object selection; otherwise the
  // refusal below could come from some other cause.
  ASSERT_TRUE(ed->is_object_selection());
  ceqn_do_result r;
  EXPECT_FALSE(ctempl_vertical_fraction::insert_at_cursor(*ed, r, 0));
  EXPECT_EQ(r.kind, do_none);
  EXPECT_EQ(text(), before);
}

// With everything selected, the root gives up all its items and receives the template as its only
// child. The root box itself stays in place, and "ab" moves into slot 0 of the new node.
TEST_F(InsertTemplate, WholeEquationSelectedGoesIntoTheNewTemplate) {
  load("\\B{\\C(ab)}");
  const std::string before = text();
  ASSERT_TRUE(ed->select_all());
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_left_right::insert_at_cursor(*ed, r, 3, 4));
  ceq* node = at(ed->root, {0});
  ASSERT_EQ(node->subtype, 0);
  EXPECT_EQ(at(ed->root, {1}), nullptr);
  EXPECT_EQ(at(node, {0, 0})->value, 'a');
  EXPECT_EQ(at(node, {0, 1})->value, 'b');
  refresh();
  const std::string after = text();
  ASSERT_NO_FATAL_FAILURE(expect_undo_redo(r, before, after));
}

// With KeepSelection off, "bc" is deleted rather than moved into the radicand. The slot is empty,
// nothing is selected and the caret waits in the slot. The one undo must still bring back both
// characters along with removing the template.
TEST_F(InsertTemplate, WithoutKeepSelectionTheSelectionIsReplacedByAnEmptyTemplate) {
  load("\\B{\\C(abcd)}");
  get_user_settings().KeepSelection = 0;
  const std::string before = text();
  ed->select_range(ed->root, at(ed->root, {0}), ed->root, at(ed->root, {2}));
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_sqrt::insert_at_cursor(*ed, r));
  ceq* node = at(ed->root, {1});
  EXPECT_EQ(node->subtype, 11);
  EXPECT_EQ(at(node, {0})->child, nullptr);
  EXPECT_EQ(at(ed->root, {2})->value, 'd');
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(ed->cur_box, at(node, {0}));
  refresh();
  ASSERT_TRUE(r.undo_insertion(*ed));
  EXPECT_EQ(text(), before);
}

TEST_F(InsertTemplate, AnEmptySelectionIsDroppedWithoutADeletion) {
  load("\\B{}");
  // Both ends are at the start of the empty root, so a selection is active but covers nothing. The
  // insertion must not treat it as something to delete or wrap.
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  ed->extending = 1;
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_sqrt::insert_at_cursor(*ed, r));
  auto* record = static_cast<cinfo_do_insert_template*>(r.record());
  ASSERT_NE(record, nullptr);
  // No removal took place, so there is none for undo to reverse. The selection and the extending
  // state are cleared all the same, so that the caret can move into the new slot.
  EXPECT_EQ(record->replaced, nullptr);
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(ed->extending, 0);
  EXPECT_EQ(at(ed->root, {0})->subtype, 11);
  EXPECT_EQ(ed->cur_box, at(ed->root, {0, 0}));
}

// Bad arguments have to be found before the selection is touched: after both refusals the text is
// the same and "b" is still selected. The record can serve twice because a refusal leaves it at
// do_none.
TEST_F(InsertTemplate, RefusedFactoryLeavesTreeAndSelectionAlone) {
  load("\\B{\\C(abc)}");
  const std::string before = text();
  ed->select_range(ed->root, at(ed->root, {0}), ed->root, at(ed->root, {1}));
  ceqn_do_result r;
  EXPECT_FALSE(ctempl_over::insert_at_cursor(*ed, r, 99));  // no such decoration
  EXPECT_FALSE(ctempl_matrix::insert_at_cursor(*ed, r, 0, 2, 1, 0));
  EXPECT_EQ(r.kind, do_none);
  EXPECT_EQ(text(), before);
  EXPECT_EQ(ed->block_sel, 1);
}

// Caret in the script box of "a^b", so the current level is 1.
class InsertAtScriptLevel : public InsertTemplate {
 protected:
  void SetUp() override {
    InsertTemplate::SetUp();
    place();
  }
  // Kept apart from SetUp() so that loops can start each case from a fresh document. The path {1,
  // 0} leads to the superscript template and then to its box. Marking the attributes dirty after
  // the caret has moved makes the editor take them from "b", at level 1, and not from an earlier
  // position.
  void place() {
    load("\\B{\\C(a)\\T(17){\\B{\\C(b)}}}");
    ceq* script_box = at(ed->root, {1, 0});
    ed->set_caret(script_box, script_box->child);
    ed->attributes_dirty = 1;
  }
  // The place right after "b" in the script box, where an insertion lands after place(). It finds
  // nothing useful when the caret has been moved elsewhere.
  ceq* inserted() { return at(ed->root, {1, 0, 1}); }
};

TEST_F(InsertAtScriptLevel, SlotsTakeTheirLevelsFromTheCaret) {
  struct level_case {
    int32_t subtype;
    std::vector<int32_t> child_levels;
  };
  // The numbers hold for a caret at level 1. Slots of ordinary size stay at 1, as the radicand
  // does; an index, a limit or the text of an arrow goes one deeper, to 2; operators and arrows
  // are at 4. The order is that of the child list, so a sum with one limit reads operand 1, limit
  // 2, operator 4.
  const std::vector<level_case> cases = {
      {11, {1, 1}},     // sqrt: radicand, sign
      {12, {1, 2, 1}},  // root: radicand, index, sign
      {7, {2, 2, 2}},   // script fraction: both parts and the rule
      {42, {2, 4}},     // arrow over text: text, arrow at the operator level
      {43, {1, 4}},     // arrow under a base
      {24, {4, 2, 2}},  // operator slot with two limits
      {36, {1, 2, 4}},  // sum: operand, limit, operator
      {31, {1, 2, 4}},  // integral: operand, limit, sign
      {59, {4}},        // operator-size slot
  };
  for (const level_case& c : cases) {
    SCOPED_TRACE(c.subtype);
    place();
    ceqn_do_result r;
    ASSERT_TRUE(of(c.subtype)(*ed, r));
    ceq* node = inserted();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->subtype, c.subtype);
    EXPECT_EQ(node->level, 1);
    size_t index = 0;
    for (ceq* child = node->child; child; child = child->next, ++index) {
      // Stops before an extra child would read past the end of the expected list. The comparison
      // after the loop catches the opposite case, a template with too few children.
      ASSERT_LT(index, c.child_levels.size());
      EXPECT_EQ(child->level, c.child_levels[index]) << "child " << index;
    }
    EXPECT_EQ(index, c.child_levels.size());
  }
}

TEST_F(InsertAtScriptLevel, ColourAndExplicitLevelComeFromTheCurrentAttributes) {
  // Has to run before the colour and flag are changed by hand: place() left the attributes dirty,
  // and an update after the changes would take the values from the caret's node again.
  ed->update_current_attributes();
  ed->cur_color = 3;
  ed->cur_flags |= ceq_flag_level;
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_negate::insert_at_cursor(*ed, r, 21));
  ceq* node = inserted();
  EXPECT_EQ(node->color, 0);  // a negation keeps its own colour
  EXPECT_NE(node->flags & ceq_flag_level, 0u);
  for (ceq* c = node->child; c; c = c->next) {
    EXPECT_EQ(c->color, 3);
    EXPECT_NE(c->flags & ceq_flag_level, 0u);
  }
  // A matrix gives them to itself, its columns and its cells.
  ed->set_caret(at(ed->root, {1, 0}), nullptr);  // the script box's start
  ed->update_current_attributes();
  ed->cur_color = 3;
  ceqn_do_result m;
  ASSERT_TRUE(ctempl_matrix::insert_at_cursor(*ed, m, 2, 2, 1, 0));
  // The caret was at the front of the script box, so the matrix is child 0 there and "b" and the
  // negation have moved up by one. inserted() would look at index 1 and find "b".
  ceq* matrix = at(ed->root, {1, 0, 0});
  ASSERT_EQ(matrix->subtype, 47);
  EXPECT_EQ(matrix->level, 1);
  EXPECT_EQ(matrix->color, 3);
  // Columns are the direct children and cells are one step below. Cells stay at level 1, the
  // caret's level, so a matrix does not shrink its content. Unlike the negation above, the matrix
  // carries the current colour itself.
  for (ceq* column = matrix->child; column; column = column->next) {
    EXPECT_EQ(column->color, 3);
    for (ceq* cell = column->child; cell; cell = cell->next) {
      EXPECT_EQ(cell->level, 1);
      EXPECT_EQ(cell->color, 3);
    }
  }
}

// A matrix typed into a script lays its gaps out at the script's level, so
// saving and reopening the equation changes nothing.
TEST_F(InsertAtScriptLevel, MatrixKeepsItsLayoutThroughASave) {
  // Both ways of making a matrix are tried, the plain call and the dialog settings. Only the
  // dialog case has a rule, so the layout is compared with and without one.
  for (bool from_dialog : {false, true}) {
    SCOPED_TRACE(from_dialog);
    place();
    ceqn_do_result r;
    if (from_dialog) {
      matrix_dialog_settings s;
      s.rows = 2;
      s.columns = 2;
      s.row_rules[0] = {1, 0, 1};  // a rule between the rows
      ASSERT_TRUE(ctempl_matrix::insert_from_dialog(*ed, r, s));
    } else {
      ASSERT_TRUE(ctempl_matrix::insert_at_cursor(*ed, r, 2, 2, 1, 0));
    }
    refresh();
    ceq* matrix = inserted();
    ASSERT_EQ(matrix->subtype, 47);
    EXPECT_EQ(matrix->level, 1);
    // A copy is needed, because loading the saved text replaces the tree that `matrix` points
    // into.
    const myrect typed = matrix->box;
    const std::string saved = content();
    load(saved);
    ceq* reopened = inserted();
    ASSERT_EQ(reopened->subtype, 47);
    EXPECT_EQ(reopened->level, 1);
    // Compares the size worked out for the typed matrix with the size after reading it back. If
    // the gaps had been laid out for another level than the one the saved text gives, the two
    // would differ although the text was the same.
    EXPECT_EQ(reopened->box.width(), typed.width());
    EXPECT_EQ(reopened->box.height(), typed.height());
    EXPECT_EQ(content(), saved);
  }
}

// Two sets of alignment settings are given different values so that a mix-up shows. The subscript
// goes in at level 1 and must take mode 5 and value 40 from the sbalign1 pair; mode 2 would mean
// that the settings for full size had been used.
TEST_F(InsertAtScriptLevel, ScriptAlignmentComesFromTheSettingsOfTheLevel) {
  set_user_setting(&user_settings::sbalign, 2);
  set_user_setting(&user_settings::sbalign1, 5);
  set_user_setting(&user_settings::sbalign1val, 40);
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_subscript::insert_at_cursor(*ed, r));
  auto* info = static_cast<cinfo_align*>(inserted()->info);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->mode, 5);
  EXPECT_EQ(info->align_value, 40);
  // At the full level the plain pair applies.
  ed->set_caret(ed->root, at(ed->root, {0}));
  // Needed after moving the caret by hand: the current level has to drop from 1 to 0 before the
  // next insertion picks its settings.
  ed->attributes_dirty = 1;
  ceqn_do_result full;
  ASSERT_TRUE(ctempl_superscript::insert_at_cursor(*ed, full));
  // The new superscript follows "a" and is child 1; the script from the loaded text is now child
  // 2. The superscript reads the same settings as the subscript did. The test sets no value to go
  // with sbalign, and 0 is expected.
  auto* outer = static_cast<cinfo_align*>(at(ed->root, {1})->info);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->mode, 2);
  EXPECT_EQ(outer->align_value, 0);
}

// The dialog may hand over rules that do not fit the grid. They do not make the insertion fail,
// but what is stored has to be readable again. With three columns the last index is 2, so a row
// rule reaching to 9 has to be brought back inside.
TEST_F(InsertTemplate, MatrixFromTheDialogKeepsRulesInsideTheGrid) {
  load("\\B{\\C(ab)}");
  ed->set_caret(ed->root, at(ed->root, {0}));
  matrix_dialog_settings s;
  s.rows = 2;
  s.columns = 3;
  s.row_rules[0] = {1, 0, 9};     // reaches past the last column
  s.column_rules[1] = {1, 1, 0};  // reversed span
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_matrix::insert_from_dialog(*ed, r, s));
  ceq* node = at(ed->root, {1});
  EXPECT_TRUE(ctempl_matrix::has_full_grid(node));
  EXPECT_EQ(ed->cur_box, at(node, {0, 0}));
  refresh();
  const std::string after = text();
  EXPECT_EQ(reread(after), after);
  matrix_dialog_settings bad;
  bad.rows = 0;
  ceqn_do_result none;
  // A grid without rows is refused outright, unlike a rule that does not fit. It gets a record of
  // its own, and the text must still be the one with the first matrix.
  EXPECT_FALSE(ctempl_matrix::insert_from_dialog(*ed, none, bad));
  EXPECT_EQ(text(), after);
}

// An accent needs no selection: it takes the item just before the caret as its content. With the
// caret after "y", that character moves into the slot and "x" stays where it was. The caret does
// not enter the slot as with the other templates but stays in the root, after the new node, so
// typing goes on behind the accent.
TEST_F(InsertTemplate, AccentTemplateWrapsTheItemBeforeTheCaret) {
  load("\\B{\\C(xy)}");
  const std::string before = text();
  ed->set_caret(ed->root, at(ed->root, {1}));
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_upper_accent::insert_at_cursor(*ed, r, 0));
  ceq* node = at(ed->root, {1});
  EXPECT_EQ(node->subtype, 49);
  EXPECT_EQ(at(node, {0, 0})->value, 'y');
  EXPECT_EQ(at(node, {0, 1}), nullptr);
  EXPECT_EQ(at(ed->root, {2}), nullptr);
  EXPECT_EQ(ed->cur_box, ed->root);
  EXPECT_EQ(ed->cur_item, node);
  refresh();
  const std::string after = text();
  EXPECT_EQ(reread(after), after);
  ASSERT_NO_FATAL_FAILURE(expect_undo_redo(r, before, after));
}

TEST_F(InsertTemplate, AccentTemplateTakesScriptsWithTheirBaseOnce) {
  load("\\B{\\C(a+x)\\T(16){\\B{\\C(1)}}\\T(17){\\B{\\C(2)}}}");
  const std::string before = text();
  // The root holds a, +, x, the subscript and the superscript at indices 0 to 4, and the caret is
  // after the last. Scripts belong to the item before them, so the search goes back over both of
  // them to "x" and stops there; "+" is not taken along.
  ed->set_caret(ed->root, at(ed->root, {4}));
  ceqn_do_result r;
  ASSERT_TRUE(ctempl_right_accent::insert_at_cursor(*ed, r, 1));
  // "a+" stays; x and both scripts move into the accent's box, x only once.
  ceq* node = at(ed->root, {2});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->subtype, 50);
  EXPECT_EQ(at(ed->root, {0})->value, 'a');
  EXPECT_EQ(at(ed->root, {1})->kind, ceq_kind_char);
  EXPECT_EQ(at(ed->root, {3}), nullptr);
  ceq* content = at(node, {0});
  EXPECT_EQ(at(content, {0})->value, 'x');
  EXPECT_EQ(at(content, {1})->subtype, 16);
  EXPECT_EQ(at(content, {2})->subtype, 17);
  EXPECT_EQ(at(content, {3}), nullptr);
  refresh();
  // Undo has to put all three moved nodes back behind "+" in their old order, since the whole text
  // is compared.
  ASSERT_TRUE(r.undo_insertion(*ed));
  EXPECT_EQ(text(), before);
}

// After loading, the caret is at the start of the line, so there is nothing before it to put an
// accent on. The "x" behind the caret is not used instead, and neither the tree nor the record
// changes.
TEST_F(InsertTemplate, AccentTemplateNeedsAnItemBeforeTheCaret) {
  load("\\B{\\C(x)}");
  const std::string before = text();
  ceqn_do_result r;
  EXPECT_FALSE(ctempl_left_accent::insert_at_cursor(*ed, r, 0));
  EXPECT_EQ(r.kind, do_none);
  EXPECT_EQ(text(), before);
}

}  // namespace
