// A new editor and its caret state.
#include <gtest/gtest.h>

#include "core/model/ceq.h"
#include "tests/editor/editor_fixture.h"

namespace {

using EditorState = EditorTest;

TEST_F(EditorState, NewEditorHoldsOneEmptyBoxWithTheCaretAtItsStart) {
  ASSERT_NE(ed->root, nullptr);
  EXPECT_EQ(ed->root->kind, ceq_kind_box);
  EXPECT_EQ(ed->root->child, nullptr);
  EXPECT_EQ(ed->cur_box, ed->root);
  EXPECT_EQ(ed->cur_item, nullptr);
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(ed->zoom, 400);
  EXPECT_FALSE(ed->actions().can_undo());
  EXPECT_FALSE(ed->actions().can_redo());
  EXPECT_EQ(ed->actions().capacity(), 20);
  EXPECT_EQ(ed->caret_offset, 0);
}

TEST_F(EditorState, CaretOffsetIsTheRightEdgeOfTheItemBeforeIt) {
  load("\\B{\\C(ab)}");
  ceq* b = nth_child(ed->root, 1);
  ASSERT_NE(b, nullptr);
  ed->set_caret(ed->root, b);
  ed->refresh_caret();
  EXPECT_EQ(ed->caret_offset, b->box.right);
  EXPECT_GT(ed->caret_offset, 0);
  myrect box, extent;
  ed->get_absolute_rects(ed->root, box, extent);
  // caret_offset is relative to the caret's box, while caret_x is absolute, hence the added left
  // edge of the box.
  EXPECT_EQ(ed->caret_x, box.left + b->box.right);
  // In block selection neither the rectangles nor the remembered x move.
  ed->select_range(ed->root, nullptr, ed->root, b);
  // The caret now has no item before it, so a refresh that took effect would move the offset away
  // from b's right edge.
  ed->set_caret(ed->root, nullptr);
  ed->refresh_caret();
  EXPECT_EQ(ed->caret_offset, b->box.right);
}

TEST_F(EditorState, FontSizeRefusesResultsAtOrBelowZero) {
  ed->set_current_font_size(12.0f, false);
  // With true the number is added to the current size: 12 - 12 = 0 is refused and 12 stays, while
  // 12 - 2 = 10 is taken. With false it is the size itself, so 0 is refused too.
  ed->set_current_font_size(-12.0f, true);
  EXPECT_FLOAT_EQ(ed->cur_font_size, 12.0f);
  ed->set_current_font_size(-2.0f, true);
  EXPECT_FLOAT_EQ(ed->cur_font_size, 10.0f);
  ed->set_current_font_size(0.0f, false);
  EXPECT_FLOAT_EQ(ed->cur_font_size, 10.0f);
}

TEST_F(EditorState, ZoomRelaysOutTheWholeEquationAndRefusesNonsense) {
  load("\\B{\\C(ab)}");
  const int32_t w400 = ed->root->box.width();
  EXPECT_TRUE(ed->set_view_rate(200));
  EXPECT_EQ(ed->zoom, 200);
  // A smaller width shows that the boxes were laid out again, not just that the zoom number
  // changed.
  EXPECT_LT(ed->root->box.width(), w400);
  EXPECT_FALSE(ed->set_view_rate(0));
  EXPECT_FALSE(ed->set_view_rate(-5));
  EXPECT_EQ(ed->zoom, 200);
}

TEST_F(EditorState, SelectAllNeedsContent) {
  EXPECT_FALSE(ed->select_all());
  EXPECT_EQ(ed->block_sel, 0);
  load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  EXPECT_TRUE(ed->select_all());
  EXPECT_EQ(ed->block_sel, 1);
  // The root here is a multi-line box, so the selection ends are its first and last line, not the
  // root. The end item is d, the last character of the second line.
  EXPECT_EQ(ed->sel_start_box, ed->root->child);
  EXPECT_EQ(ed->sel_end_box, ed->root->child->next);
  EXPECT_EQ(ed->sel_end_item, nth_child(ed->root->child->next, 1));
}

}  // namespace
