// Nudges: the step, the limit, the nudge list, and undo that puts back every
// node's exact offset.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/myrect.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "tests/commands/command_fixture.h"

namespace {

using Nudge = CommandTest;

TEST_F(Nudge, StepIsOnePixelAtTheZoom) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ed->select_range(ed->root, nullptr, ed->root, a);
  ASSERT_TRUE(ed->nudge_right());
  EXPECT_EQ(a->nudge.x, 8);  // zoom 400
  ed->set_view_rate(100);
  ASSERT_TRUE(ed->nudge_down());
  EXPECT_EQ(a->nudge.y, 32);
  ASSERT_TRUE(ed->undo());
  ASSERT_TRUE(ed->undo());
  EXPECT_TRUE(a->nudge.is_zero());
  EXPECT_FALSE(ed->nudges.contains(a));
  ASSERT_TRUE(ed->redo());
  EXPECT_TRUE(ed->nudges.contains(a));
}

TEST_F(Nudge, WithoutASelectionNothingMoves) {
  load("\\B{\\C(ab)}");
  ed->set_caret(ed->root, ed->root->child);
  EXPECT_FALSE(ed->nudge_left());
  EXPECT_FALSE(ed->set_nudge(5, 5));
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(Nudge, LimitBeepsPerAxisAndUndoRestoresTheExactOffset) {
  load("\\B{\\C(ab)}");
  ed->set_view_rate(100);
  ceq* a = ed->root->child;
  ceq* b = a->next;
  b->nudge.set(950, 0);
  ed->nudges.add(b);
  ed->select_range(ed->root, nullptr, ed->root, b);
  // a moves by the whole step, b is refused at the limit.
  ASSERT_TRUE(ed->nudge_right());
  EXPECT_EQ(a->nudge.x, 32);
  EXPECT_EQ(b->nudge.x, 950);
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::beep), 1u);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(a->nudge.x, 0);
  EXPECT_EQ(b->nudge.x, 950);  // not 950 - 32
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(a->nudge.x, 32);
  EXPECT_EQ(b->nudge.x, 950);
}

TEST_F(Nudge, SetClampsAndUndoPutsBackEachNodesOwnOffset) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ceq* b = a->next;
  b->nudge.set(3, 0);
  ed->nudges.add(b);
  ed->select_range(ed->root, nullptr, ed->root, b);
  ASSERT_TRUE(ed->set_nudge(10, 0));
  EXPECT_EQ(a->nudge.x, 10);
  EXPECT_EQ(b->nudge.x, 10);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(a->nudge.x, 0);  // a move by the end item's difference would leave 3
  EXPECT_EQ(b->nudge.x, 3);
  ASSERT_TRUE(ed->set_nudge(-1000, 0));
  EXPECT_EQ(a->nudge.x, -960);
  EXPECT_GE(notes->count(vq::platform::recording_notifier::kind::beep), 1u);
  ASSERT_TRUE(ed->set_nudge(0, 0));
  EXPECT_FALSE(ed->nudges.contains(a));
}

TEST_F(Nudge, SelectionOffsetIsSharedOrNone) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ceq* b = a->next;
  ed->select_range(ed->root, nullptr, ed->root, b);
  ASSERT_TRUE(ed->set_nudge(7, -2));
  mypoint p;
  ASSERT_TRUE(ed->get_selection_nudge(p));
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, -2);
  b->nudge.set(1, 1);
  EXPECT_FALSE(ed->get_selection_nudge(p));
}


// The nudge list follows the tree whatever road nodes take in or out.
class NudgeList : public CommandTest {
 protected:
  // The listed nodes, newest first.
  std::vector<ceq*> listed() {
    std::vector<ceq*> out;
    for (ceq_nudge* r = ed->nudges.first(); r; r = ed->nudges.after(r)) out.push_back(r->node);
    return out;
  }
};

TEST_F(NudgeList, NodesDeletedWithTheirTemplateLeaveTheListBeforeTheyAreFreed) {
  // A fraction before "e"; its lower slot holds "12".
  load("\\B{\\T(6){\\B{\\C(12)}\\B{\\C(3)}\\V(23)}\\C(e)}");
  ceq* fraction = ed->root->child;
  ceq* lower = fraction->child;
  ed->select_range(lower, nullptr, lower, lower->child->next);
  ASSERT_TRUE(ed->nudge_right());
  EXPECT_EQ(listed().size(), 2u);
  // Backspace after the fraction selects it, the second one deletes it.
  ed->block_sel = 0;
  ed->set_caret(ed->root, fraction);
  EXPECT_FALSE(ed->delete_backward());
  ASSERT_TRUE(ed->delete_backward());
  EXPECT_TRUE(listed().empty());
  // Undo brings the nudged nodes back, and the list with them.
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(listed().size(), 2u);
  ASSERT_TRUE(ed->redo());
  EXPECT_TRUE(listed().empty());
  // Twenty more steps drop the deletion and free the nodes; the size of the
  // document and a press at their old place read only live nodes.
  for (int i = 0; i < 21; ++i) ASSERT_TRUE(ed->insert_symbol(1, i % 10));
  myrect box;
  myrect extent;
  ed->get_document_rects(box, extent);
  EXPECT_TRUE(ed->click({30, 60}));
  EXPECT_TRUE(listed().empty());
}

// Keys typed elsewhere keep a nudged node listed, and the document as wide
// as it makes it; a key typed over a selection holding it takes it out, and
// once the step is forgotten and the node freed, the document's size and a
// press read only live nodes.
TEST_F(NudgeList, TypedKeysKeepTheListAndAKeyOverASelectionTakesItsNodesOut) {
  load("\\B{\\C(ab)\\C[960,0](d)\\C(e)}");
  ceq* d = nth_child(ed->root, 2);
  ASSERT_EQ(d->nudge.x, 960);
  myrect box, extent;
  ed->get_document_rects(box, extent);
  ASSERT_EQ(listed(), std::vector<ceq*>{d});
  const int32_t sticking_out = box.right - ed->root->box.right;
  ASSERT_GT(sticking_out, 0);
  ed->set_caret(ed->root, nth_child(ed->root, 0));
  type("xy");
  ed->actions().merge = 0;
  type("z");
  ed->get_document_rects(box, extent);
  EXPECT_EQ(listed(), std::vector<ceq*>{d});
  EXPECT_EQ(box.right - ed->root->box.right, sticking_out);
  ed->select_range(ed->root, d->prev, ed->root, d);
  type("w");
  EXPECT_TRUE(listed().empty());
  ed->get_document_rects(box, extent);
  EXPECT_EQ(box.right, ed->root->box.right);
  ed->actions().forget_history();
  ed->get_document_rects(box, extent);
  EXPECT_TRUE(ed->click({30, 30}));
  EXPECT_TRUE(listed().empty());
}

TEST_F(NudgeList, NudgedNodesFromAFileAPasteOrACloneAreListed) {
  // Read from the text: listed, and counted in the document's size.
  load("\\B{\\C(a)\\T[320,0](6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}}");
  ceq* fraction = nth_child(ed->root, 1);
  ASSERT_EQ(fraction->nudge.x, 320);
  myrect box;
  myrect extent;
  ed->get_document_rects(box, extent);
  EXPECT_EQ(listed(), std::vector<ceq*>{fraction});
  EXPECT_GT(box.right, ed->root->box.right) << "the nudged fraction sticks out";
  // Inserted as native text (paste, macros): listed after the step.
  ed->set_caret(ed->root, ed->root->child);
  ASSERT_TRUE(ed->insert_macro(
      "\\INFORMATION\r{\r}\r\\SETTING\r{\r}\r\\CONTENT\r{\r\\B{\\C[0,-64](x)}\r}\r"));
  ceq* x = nth_child(ed->root, 1);
  ASSERT_EQ(x->nudge.y, -64);
  EXPECT_EQ(listed().size(), 2u);
  EXPECT_TRUE(ed->nudges.contains(x));
  // Wrapped into parentheses: the original goes, its clone is listed.
  ed->select_range(ed->root, ed->root->child, ed->root, fraction);
  ASSERT_TRUE(ed->insert_template(0, 0));
  ceq* clone = nth_child(nth_child(ed->root, 1)->child, 1);
  ASSERT_NE(clone, nullptr);
  ASSERT_EQ(clone->nudge.x, 320);
  EXPECT_TRUE(ed->nudges.contains(clone));
  EXPECT_FALSE(ed->nudges.contains(fraction));
  EXPECT_EQ(listed().size(), 2u);
}

}  // namespace
