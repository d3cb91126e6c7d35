// Selection copies: what they hold, how they go into a new slot, and the
// format exchange that undoes formatting.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_matrix.h"
#include "editor/selection_copy.h"
#include "core/native/native_document_io.h"
#include "elements/celem_box.h"
#include "tests/editor/editor_fixture.h"

namespace {

class SelectionCopy : public EditorTest {
 protected:
  // The copy put into a fresh box, as native text of that box.
  std::string inserted_text(selection_copy& c) {
    ceq* box = celem_box::make_node(0, 0);
    EXPECT_TRUE(insert_selection_copy(box, c));
    ceq* live = ed->root;
    ed->set_root(box);
    std::string s = content();
    ed->set_root(live);
    delete_node_tree(box);
    return s;
  }
};

TEST_F(SelectionCopy, RangeInOneBoxCopiesTheSelectedNodesInOrder) {
  load("\\B{\\C(abcd)}");
  ceq* a = nth_child(ed->root, 0);
  ceq* c = nth_child(ed->root, 2);
  ed->select_range(ed->root, c, ed->root, a);  // given backwards
  selection_copy copy;
  ASSERT_TRUE(ed->copy_selection(copy));
  EXPECT_EQ(copy.kind, selection_copy_range);
  EXPECT_EQ(copy.first_item, a->next);
  EXPECT_EQ(copy.last_item, c);
  EXPECT_EQ(inserted_text(copy), "\\B{\\C(bc)}");
  EXPECT_EQ(content(), "\\B{\\C(abcd)}");  // the live nodes stay
}

TEST_F(SelectionCopy, SeveralLinesGiveTailMiddleAndHead) {
  load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}\\B{\\C(ef)}}");
  ceq* l1 = nth_child(ed->root, 0);
  ceq* l3 = nth_child(ed->root, 2);
  // The lower boundary first: the copy still starts in the upper line.
  ed->select_range(l3, l3->child, l1, l1->child);
  selection_copy copy;
  ASSERT_TRUE(ed->copy_selection(copy));
  EXPECT_EQ(copy.kind, selection_copy_lines);
  EXPECT_EQ(copy.first_box, l1);
  EXPECT_EQ(copy.last_box, l3);
  EXPECT_EQ(inserted_text(copy), "\\M(0,0){\\B{\\C(b)}\\B{\\C(cd)}\\B{\\C(e)}}");
}

TEST_F(SelectionCopy, WholeBoxNeedsContentAndEqualItemsCopyNothing) {
  load("\\B{\\C(ab)}");
  selection_copy copy;
  EXPECT_FALSE(ed->copy_selection(copy));  // no block selection
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  ASSERT_TRUE(ed->copy_selection(copy));
  EXPECT_EQ(copy.kind, selection_copy_box);
  EXPECT_EQ(inserted_text(copy), "\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ed->select_range(ed->root, a, ed->root, a);
  EXPECT_FALSE(ed->copy_selection(copy));
  load("\\B{}");
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  EXPECT_FALSE(ed->copy_selection(copy));
}

TEST_F(SelectionCopy, FormatExchangeUndoesAndRedoesAStyleChange) {
  load("\\B{\\C(abc)}");
  ceq* a = nth_child(ed->root, 0);
  ceq* c = nth_child(ed->root, 2);
  ed->select_range(ed->root, a, ed->root, c);
  selection_copy copy;
  ASSERT_TRUE(ed->copy_selection(copy));
  const std::string before = content();
  // A formatting command: colour 3 on the selected nodes.
  for (ceq* n = a->next; n; n = n->next) {
    n->color = 3;
    n->flags |= ceq_flag_color;
  }
  const std::string after = content();
  ASSERT_NE(after, before);
  ASSERT_TRUE(ed->swap_selection_format(copy));
  EXPECT_EQ(content(), before);
  ASSERT_TRUE(ed->swap_selection_format(copy));
  EXPECT_EQ(content(), after);
  EXPECT_EQ(ed->root->child, a);  // structure untouched
}

TEST_F(SelectionCopy, InsertingASingleBoxLeavesTheCaretAfterThePastedNodes) {
  load("\\B{\\C(ad)}");
  ceq* paste = ed->clone_node(ed->root);
  paste->child->value = 'b';
  paste->child->next->value = 'c';
  ed->set_caret(ed->root, ed->root->child);
  insertion_range r;
  ASSERT_TRUE(ed->insert_box_at_cursor(paste, r));
  EXPECT_EQ(content(), "\\B{\\C(abcd)}");
  EXPECT_EQ(ed->cur_box, ed->root);
  EXPECT_EQ(ed->cur_item, nth_child(ed->root, 2));
  EXPECT_EQ(r.first_item, nth_child(ed->root, 1));
  EXPECT_EQ(r.last_item, nth_child(ed->root, 2));
}

TEST_F(SelectionCopy, PastingTwoLinesIntoASlotMakesItATwoLineBox) {
  load("\\B{\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}}");
  ceq* frac = ed->root->child;
  ceq* slot = frac->child;
  ceqn_editor other;
  std::string t = "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\r"
                  "\\M(0,0){\\B{\\C(x)}\\B{\\C(y)}}\r}\r";
  ASSERT_TRUE(read_native_document(other, t));
  ceq* paste = other.root;
  other.set_root(nullptr);
  ed->set_caret(slot, slot->child);
  insertion_range r;
  ASSERT_TRUE(ed->insert_box_at_cursor(paste, r));
  ASSERT_EQ(frac->child->kind, ceq_kind_multibox);
  EXPECT_EQ(frac->child->child, slot);  // the old slot box is the first line
  EXPECT_EQ(content(), "\\B{\\T(6){\\M(0,0){\\B{\\C(1)\\C(x)}\\B{\\C(y)}}\\B{\\C(2)}\\V(23)}}");
  EXPECT_EQ(ed->cur_box, slot->next);
  EXPECT_EQ(ed->cur_item, slot->next->child);
}

TEST_F(SelectionCopy, InsertRefusesEmptyBoxesAndBlockSelection) {
  load("\\B{\\C(a)}");
  insertion_range r;
  ceq* empty = celem_box::make_node(0, 0);
  EXPECT_FALSE(ed->insert_box_at_cursor(empty, r));
  EXPECT_FALSE(ed->insert_box_at_cursor(nullptr, r));
  ceq* one = ed->clone_node(ed->root);
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  EXPECT_FALSE(ed->insert_box_at_cursor(one, r));
  EXPECT_EQ(content(), "\\B{\\C(a)}");
  delete_node_tree(empty);
  delete_node_tree(one);
}

// A multi-line box of one line is spliced as a plain box: its line's nodes
// go in at the caret and the box stays a one-line box.
TEST_F(SelectionCopy, PastingAOneLineMultiLineBoxSplicesItsLine) {
  load("\\B{\\C(ad)}");
  ceqn_editor other;
  std::string t = "\\INFORMATION\r{\r\\VERSION(5, 7, 0)\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\r"
                  "\\M(0,0){\\B{\\C(bc)}}\r}\r";
  ASSERT_TRUE(read_native_document(other, t));
  ceq* paste = other.root;
  other.set_root(nullptr);
  ed->set_caret(ed->root, ed->root->child);
  insertion_range r;
  ASSERT_TRUE(ed->insert_box_at_cursor(paste, r));
  EXPECT_EQ(ed->root->kind, ceq_kind_box);
  EXPECT_EQ(content(), "\\B{\\C(abcd)}");
  EXPECT_EQ(r.first_box, ed->root);
  EXPECT_EQ(r.last_box, ed->root);
  EXPECT_EQ(ed->cur_item, nth_child(ed->root, 2));
}

// The format exchange gives each node the other's values, the frame code
// among them; the live node takes the copy's flags without the laid-out and
// drawn bits, the copy the live node's whole.
TEST_F(SelectionCopy, FormatExchangeSwapsValuesFramesAndFlags) {
  load("\\B{\\C(a)}");
  ceq* live = ed->root;
  ceq* copy = ed->clone_node(live);
  ASSERT_NE(copy, nullptr);
  live->frame_color = 5;
  live->color = 3;
  live->flags = ceq_flag_laid_out | ceq_flag_drawn | ceq_flag_color | ceq_flag_frame_line_1;
  copy->frame_color = 0;
  copy->color = 4;
  copy->flags = ceq_flag_laid_out | ceq_flag_drawn | ceq_flag_level | ceq_flag_frame_color;
  ASSERT_TRUE(ed->swap_subtree_format(live, copy));
  EXPECT_EQ(live->frame_color, 0);
  EXPECT_EQ(copy->frame_color, 5);
  EXPECT_EQ(live->color, 4);
  EXPECT_EQ(copy->color, 3);
  EXPECT_EQ(live->flags, uint32_t{ceq_flag_level | ceq_flag_frame_color});
  EXPECT_EQ(copy->flags, uint32_t{ceq_flag_laid_out | ceq_flag_drawn | ceq_flag_color | ceq_flag_frame_line_1});
  delete_node_tree(copy);
}

// Two matrices exchange their formats and their rules' formats, but each
// keeps its own rule glyphs (owned by exactly one record, parented by it).
TEST_F(SelectionCopy, MatrixFormatExchangeKeepsEachMatrixsRules) {
  load("\\B{\\T(47,2,2,0,0){\\HL(23,0,0,1)\\VL(22,0,0,1)\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}"
       "\\R(0,0){\\B{\\C(b)}\\B{\\C(d)}}}}");
  ceq* live = ed->root->child;
  ceq* copy = ed->clone_node(live);
  ASSERT_NE(copy, nullptr);
  auto* lm = dynamic_cast<cinfo_matrix*>(live->info);
  auto* cm = dynamic_cast<cinfo_matrix*>(copy->info);
  ASSERT_TRUE(lm && cm);
  ceq* live_row = lm->row_line[0].glyph;
  ceq* live_column = lm->column_line[0].glyph;
  ceq* copy_row = cm->row_line[0].glyph;
  ASSERT_TRUE(live_row && live_column && copy_row);
  copy_row->color = 7;
  cm->column_align = 2;
  ASSERT_TRUE(ed->swap_subtree_format(live, copy));
  EXPECT_EQ(lm->row_line[0].glyph, live_row);
  EXPECT_EQ(lm->column_line[0].glyph, live_column);
  EXPECT_EQ(cm->row_line[0].glyph, copy_row);
  EXPECT_EQ(live_row->parent, live);
  EXPECT_EQ(copy_row->parent, copy);
  EXPECT_EQ(live_row->color, 7);  // the rule's format came over
  EXPECT_EQ(copy_row->color, 0);
  EXPECT_EQ(lm->column_align, 2);
  EXPECT_EQ(cm->column_align, 0);
  delete_node_tree(copy);
}

}  // namespace
