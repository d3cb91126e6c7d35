// Enter, Backspace and Delete: what each takes or splits, how undo puts it
// back, and which presses form one undo step.
#include <gtest/gtest.h>

#include <string>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "editor/ceqn_editor.h"
#include "editor/layout_check.h"
#include "tests/commands/command_fixture.h"

namespace {

using EnterDelete = CommandTest;

// The old root node itself becomes the first line of the new multibox. The pointer taken before
// the press therefore still identifies it after undo, when its parent has to be null again.
TEST_F(EnterDelete, EnterWrapsTheRootIntoTwoLinesAndUndoUnwraps) {
  load("\\B{\\C(ab)}");
  ceq* line = ed->root;
  ed->go_end();
  ASSERT_TRUE(ed->insert_return());
  ASSERT_EQ(ed->root->kind, ceq_kind_multibox);
  EXPECT_EQ(ed->root->child, line);
  ASSERT_NE(line->next, nullptr);
  EXPECT_EQ(ed->cur_box, line->next);
  // A null cur_item stands for the start of cur_box. With the caret at the end nothing goes along
  // to the new line.
  EXPECT_EQ(ed->cur_item, nullptr);
  const std::string two = content();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->root, line);
  EXPECT_EQ(line->parent, nullptr);
  EXPECT_EQ(content(), "\\B{\\C(ab)}");
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), two);
  // Without this the test could pass for nothing: the mismatch count in TearDown is also zero when
  // no comparison ran.
  EXPECT_GT(layout_check().checks, 0);
}

TEST_F(EnterDelete, EnterSplitsAtTheCaretAndThreePressesAreOneStep) {
  load("\\B{\\C(abcd)}");
  // The caret stands after the item it names and nth_child counts from 0, so this puts it between
  // b and c.
  ed->set_caret(ed->root, nth_child(ed->root, 1));
  ed->insert_return();
  ed->insert_return();
  ed->insert_return();
  EXPECT_EQ(ed->actions().undo_count(), 1);
  ceq* mb = ed->root;
  ASSERT_EQ(mb->kind, ceq_kind_multibox);
  // Three breaks make four lines: "ab", two empty ones and "cd".
  EXPECT_EQ(count_siblings(mb->child), 4);
  EXPECT_EQ(count_siblings(mb->child->child), 2);        // "ab"
  EXPECT_EQ(count_siblings(nth_child(mb, 3)->child), 2);  // "cd" went on with the caret
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\B{\\C(abcd)}");
  EXPECT_EQ(ed->cur_item, nth_child(ed->root, 1));
}

TEST_F(EnterDelete, BackspaceAfterAFractionSelectsItThenDeletesIt) {
  load("\\B{\\C(a)\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(3)}}");
  const std::string before = content();
  ceq* frac = nth_child(ed->root, 1);
  ed->set_caret(ed->root, frac);
  // The first press only selects, so it returns false and leaves nothing to undo. The second press
  // does the deletion.
  EXPECT_FALSE(ed->delete_backward());
  EXPECT_EQ(ed->block_sel, 1);
  EXPECT_EQ(ed->sel_end_item, frac);
  EXPECT_FALSE(ed->actions().can_undo());
  ASSERT_TRUE(ed->delete_backward());
  EXPECT_EQ(content(), "\\B{\\C(a)}");
  // The state that comes back is the one just before the deletion, with the fraction selected, not
  // the plain caret of the first press.
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  EXPECT_EQ(ed->block_sel, 1);  // back selected
  EXPECT_EQ(ed->sel_end_item, frac);
}

TEST_F(EnterDelete, SingleDeletionsMergeUntilAnotherCommand) {
  load("\\B{\\C(abcdef)}");
  ed->go_end();
  ed->delete_backward();
  ed->delete_backward();
  ed->delete_backward();
  EXPECT_EQ(ed->actions().undo_count(), 1);
  EXPECT_EQ(content(), "\\B{\\C(abc)}");
  // The caret move ends the run of Backspaces, so the two Deletes form a second step: abcdef to
  // abc, then abc to c.
  ed->go_home();
  ed->delete_forward();
  ed->delete_forward();
  EXPECT_EQ(ed->actions().undo_count(), 2);
  EXPECT_EQ(content(), "\\B{\\C(c)}");
  ed->undo();
  EXPECT_EQ(content(), "\\B{\\C(abc)}");
  ed->undo();
  EXPECT_EQ(content(), "\\B{\\C(abcdef)}");
  ed->redo();
  ed->redo();
  EXPECT_EQ(content(), "\\B{\\C(c)}");
}

TEST_F(EnterDelete, BackspaceRemovesOnlyTheLastAccentAndUndoPutsItBack) {
  load("\\B{\\C(a)}");
  ceq* a = ed->root->child;
  ASSERT_TRUE(ed->type_character('x'));  // something to merge into first
  ed->set_caret(ed->root, a);
  ceq* dot = ceq::create(ceq_kind_accent, 2, 0);
  ceq* bar = ceq::create(ceq_kind_accent, 1, 0);
  // The last argument is the slot. These calls go past the commands and record no step, so the
  // full relayout below brings the layout up to date by hand before Backspace runs.
  add_char_accent(a, dot, 2);
  add_char_accent(a, bar, 1);
  ed->relayout_full(ed->root);
  ASSERT_TRUE(ed->delete_backward());
  auto* ci = static_cast<cinfo_char*>(a->info);
  EXPECT_EQ(ci->accent_slot[1], nullptr);
  EXPECT_EQ(ci->accent_slot[2], dot);
  EXPECT_EQ(ed->actions().merge, 0);  // an accent removal does not merge
  ASSERT_TRUE(ed->undo());
  // Undo has to put back the very same accent node, not an equal copy, hence the pointer
  // comparison.
  EXPECT_EQ(ci->accent_slot[1], bar);
  EXPECT_EQ(ed->cur_item, a);
}

TEST_F(EnterDelete, BackspaceAtALineStartJoinsLines) {
  load("\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  ceq* second = nth_child(ed->root, 1);
  ed->set_caret(second, nullptr);
  ASSERT_TRUE(ed->delete_backward());
  EXPECT_EQ(ed->root->kind, ceq_kind_box);  // a single box, not a one-line multi-line box
  EXPECT_EQ(content(), "\\B{\\C(abcd)}");
  // The caret lands at the seam, after b, which is item 1 of abcd.
  EXPECT_EQ(ed->cur_item, nth_child(ed->root, 1));
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), "\\B{\\C(abcd)}");
}

TEST_F(EnterDelete, DeleteAtALineEndJoinsThreeLinesIntoTwo) {
  load("\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}");
  ceq* first = ed->root->child;
  ed->set_caret(first, first->child);
  ASSERT_TRUE(ed->delete_forward());
  EXPECT_EQ(content(), "\\M(0,0){\\B{\\C(ab)}\\B{\\C(c)}}");
  // Delete pulls the next line in from the right, so the caret keeps its item. Two lines remain,
  // and with them the multibox.
  EXPECT_EQ(ed->cur_item, first->child);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}\\B{\\C(c)}}");
}

TEST_F(EnterDelete, RefusalsRecordNothing) {
  load("\\M(0,0){\\B{\\C(a)}\\B{\\C(b)}}");
  ceq* last = nth_child(ed->root, 1);
  ed->set_caret(last, last->child);
  EXPECT_FALSE(ed->delete_forward());  // end of the last line
  ed->set_caret(ed->root->child, nullptr);
  EXPECT_FALSE(ed->delete_backward());  // start of the first line
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(EnterDelete, BackspaceUnwrapsAnAccentTemplate) {
  load("\\B{\\C(x)\\T(49){\\B{\\C(ab)}\\A(0,3)}}");
  ceq* templ = nth_child(ed->root, 1);
  ed->set_caret(ed->root, templ);
  // Unlike the fraction, this template is not selected first. One press removes it and leaves the
  // content of its slot in its place, so x followed by the accented ab becomes xab.
  ASSERT_TRUE(ed->delete_backward());
  EXPECT_EQ(content(), "\\B{\\C(xab)}");
  ASSERT_TRUE(ed->undo());
  // The original template node returns, so the pointer held since the load is valid in the tree
  // again.
  EXPECT_EQ(nth_child(ed->root, 1), templ);
  EXPECT_EQ(ed->cur_item, templ);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), "\\B{\\C(xab)}");
}

}  // namespace
