// Typing, Enter and the deletion keys, with their merge rules.
#include <gtest/gtest.h>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_char.h"
#include "platform/key_state.h"
#include "platform/scripted_key_state.h"
#include "tests/commands/command_fixture.h"

namespace {

using Typing = CommandTest;

TEST_F(Typing, MinusBetweenLettersIsTheMinusSymbol) {
  type("a-b");
  ceq* a = nth_child(ed->root, 0);
  ceq* m = nth_child(ed->root, 1);
  ceq* b = nth_child(ed->root, 2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->kind, ceq_kind_char);
  EXPECT_EQ(a->subtype, celem_char::plain);
  EXPECT_EQ(a->value, 'a');
  EXPECT_EQ(m->subtype, celem_char::symbol);
  EXPECT_EQ(m->value, 291);
  EXPECT_EQ(b->subtype, celem_char::plain);
  EXPECT_EQ(b->value, 'b');
  EXPECT_EQ(ed->cur_item, b);
}

TEST_F(Typing, PlusAndEqualsAreSymbolsToo) {
  type("+=");
  EXPECT_EQ(nth_child(ed->root, 0)->value, 378);
  EXPECT_EQ(nth_child(ed->root, 1)->value, 187);
  EXPECT_EQ(nth_child(ed->root, 1)->subtype, celem_char::symbol);
}

TEST_F(Typing, ThreeLettersUndoAsOneStep) {
  const std::string before = content();
  type("abc");
  EXPECT_EQ(ed->actions().undo_count(), 1);
  const std::string typed = content();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  EXPECT_EQ(ed->root->child, nullptr);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), typed);
}

TEST_F(Typing, AMoveEndsTheTypedStep) {
  type("ab");
  ed->go_left();
  type("c");
  EXPECT_EQ(ed->actions().undo_count(), 2);
  ed->undo();
  EXPECT_EQ(count_siblings(ed->root->child), 2);
  ed->undo();
  EXPECT_EQ(ed->root->child, nullptr);
}

TEST_F(Typing, BlankTakesTheSpaceTypeOfItsSetting) {
  auto keys = std::make_unique<vq::platform::scripted_key_state>();
  auto* k = keys.get();
  vq::platform::set_key_state(std::move(keys));
  type(" ");
  k->set_down(vq::platform::modifier_key::shift, true);
  type(" ");
  vq::platform::reset_key_state();
  ceq* plain = nth_child(ed->root, 0);
  ceq* shifted = nth_child(ed->root, 1);
  ASSERT_NE(shifted, nullptr);
  EXPECT_EQ(plain->kind, ceq_kind_space);
  EXPECT_EQ(plain->subtype, 5);
  EXPECT_EQ(shifted->subtype, 6);
}

TEST_F(Typing, TypingOverASelectionUndoesBackToIt) {
  load("\\B{\\C(abc)}");
  const std::string before = content();
  ed->select_range(ed->root, ed->root->child, ed->root, nth_child(ed->root, 2));
  type("xy");
  EXPECT_EQ(content(), "\\B{\\C(axy)}");
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  EXPECT_EQ(ed->block_sel, 1);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), "\\B{\\C(axy)}");
}

TEST_F(Typing, UndoThatCannotRemoveTheRunKeepsTheReplacedSelection) {
  // Forced failure: the typed run is taken out behind the command's back,
  // so its removal finds nothing to remove.
  load("\\B{\\C(abc)}");
  ed->select_range(ed->root, nullptr, ed->root, nth_child(ed->root, 2));
  type("x");
  ceq* x = ed->root->child;
  ASSERT_EQ(x->value, 'x');
  x->parent->child = nullptr;
  x->parent = nullptr;
  EXPECT_FALSE(ed->undo());
  EXPECT_TRUE(ed->actions().can_undo());  // the step stays, with the selection it replaced
  ed->root->child = x;
  x->parent = ed->root;
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), "\\B{\\C(abc)}");
}

}  // namespace
