// The undoable entry-point pattern, merging, the ordered selection and the
// size levels of a normalised selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/myvm_pc.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/caction_blockdelete.h"
#include "tests/editor/editor_fixture.h"

namespace {

using EntryPoint = EditorTest;

TEST_F(EntryPoint, SuccessEmptiesRedoPushesAndSetsMergeWhenAsked) {
  load("\\B{\\C(abc)}");
  ceq* a = nth_child(ed->root, 0);
  ed->select_range(ed->root, nullptr, ed->root, a);
  ASSERT_TRUE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), true));
  EXPECT_EQ(ed->actions().merge, 1);
  // The last action can absorb more input only while merge is set and its kind matches the one
  // asked for. Undo therefore has to clear merge, or later input could join a step that was
  // already taken back.
  ASSERT_NE(ed->merge_target(action_kind_blockdelete), nullptr);
  EXPECT_EQ(ed->merge_target(action_kind_char), nullptr);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->actions().merge, 0);
  EXPECT_EQ(ed->merge_target(action_kind_blockdelete), nullptr);
  EXPECT_TRUE(ed->actions().can_redo());
  // A new command forgets what could be redone.
  ceq* c = nth_child(ed->root, 2);
  // The start item is the one before the range, so starting at b and ending at c selects c alone.
  ed->select_range(ed->root, nth_child(ed->root, 1), ed->root, c);
  ASSERT_TRUE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  EXPECT_FALSE(ed->actions().can_redo());
  // The first deletion moved to the redo list when it was undone and was then forgotten, so only
  // the new one counts.
  EXPECT_EQ(ed->actions().undo_count(), 1);
}

TEST_F(EntryPoint, FailureClearsMergeAndKeepsTheLists) {
  load("\\B{\\C(abc)}");
  ceq* a = nth_child(ed->root, 0);
  ed->select_range(ed->root, nullptr, ed->root, a);
  ASSERT_TRUE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  ASSERT_TRUE(ed->undo());
  // Set by hand, since the run above did not ask for merging; the failing command has something to
  // clear.
  ed->actions().merge = 1;
  ed->block_sel = 0;  // nothing selected: the deletion fails
  EXPECT_FALSE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  EXPECT_EQ(ed->actions().merge, 0);
  EXPECT_TRUE(ed->actions().can_redo());  // a failed command leaves redo as it was
}

TEST_F(EntryPoint, ACommandThatCannotBeMadeEndsTheHistory) {
  load("\\B{\\C(abc)}");
  ed->select_range(ed->root, nullptr, ed->root, ed->root->child);
  ASSERT_TRUE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  // A null action stands for a command that could not be allocated. The deletion already on the
  // undo list is dropped as well, and the next deletion succeeds without being recorded.
  EXPECT_FALSE(ed->run_undoable(nullptr, false));
  EXPECT_FALSE(ed->actions().can_undo());
  ed->select_range(ed->root, nullptr, ed->root, ed->root->child);
  EXPECT_TRUE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  EXPECT_FALSE(ed->actions().can_undo());
  EXPECT_FALSE(ed->undo());
}

TEST_F(EntryPoint, WithNoMemoryForItsCommandAnEntryPointRunsNothing) {
  struct entry {
    const char* name;
    bool (*run)(ceqn_editor&);
    bool undoable;  // then the history goes for good; editing goes on
  };
  const entry entries[] = {
      {"typing", [](ceqn_editor& e) { return e.type_character('x'); }, true},
      {"Backspace", [](ceqn_editor& e) { return e.delete_backward(); }, true},
      {"Enter", [](ceqn_editor& e) { return e.insert_return(); }, true},
      {"template", [](ceqn_editor& e) { return e.insert_template(1, 0); }, true},
      {"bold", [](ceqn_editor& e) { return e.apply_face(1, true); }, true},
      {"nudge", [](ceqn_editor& e) { return e.nudge_right(); }, true},
      {"fence alignment", [](ceqn_editor& e) { return e.apply_fence_align(1); }, true},
      {"Left", [](ceqn_editor& e) { return e.go_left(); }, false},
  };
  for (const entry& c : entries) {
    SCOPED_TRACE(c.name);
    // Losing the history is permanent for an editor, so reusing one would spoil the cases that
    // follow.
    ed = std::make_unique<ceqn_editor>();  // a fresh history
    load("\\B{\\C(abc)}");
    ed->set_caret(ed->root, last_sibling(ed->root->child));
    // Puts one step on the undo list, so that the check after the failure can tell a lost history
    // from one that was empty anyway.
    ASSERT_TRUE(ed->insert_symbol(1, 0));
    ed->select_range(ed->root, nullptr, ed->root, ed->root->child);
    const std::string before = text();
    bool ok = true;
    {
      // The destructor lifts the failure as soon as the block closes, because the insertion
      // further down needs memory again to succeed.
      struct out_of_memory {
        out_of_memory() { g_myvm.fail_after(0); }
        ~out_of_memory() { g_myvm.reset_for_tests(); }
      } scope;
      ok = c.run(*ed);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(ed->block_sel, 1) << "the selection stays: nothing ran";
    // Left records no undo step, so failing to run it must leave the earlier symbol undoable. The
    // other entries change the equation and give up the history.
    EXPECT_EQ(ed->actions().can_undo(), !c.undoable);
    ed->set_caret(ed->root, nullptr);
    ed->block_sel = 0;
    // Editing goes on after the failure. Where the history was lost, this insertion works but
    // leaves nothing to undo.
    ASSERT_TRUE(ed->insert_symbol(1, 1));
    EXPECT_NE(text(), before);
    EXPECT_EQ(ed->actions().can_undo(), !c.undoable);
  }
}

TEST_F(EntryPoint, OrderedSelectionInOneBoxAndOverLines) {
  load("\\M(2,0){\\B{\\C(abc)}\\B{\\C(de)}}");
  ceq* l1 = nth_child(ed->root, 0);
  ceq* l2 = nth_child(ed->root, 1);
  ceq* a = nth_child(l1, 0);
  ceq* c = nth_child(l1, 2);
  ceq *fb, *lb, *before, *last;
  // Selected backwards, from c to a. The result comes in document order: before is the item ahead
  // of the range and last its final item, so b and c are selected.
  ed->select_range(l1, c, l1, a);
  ASSERT_TRUE(ed->get_ordered_selection(fb, lb, before, last));
  EXPECT_EQ(before, a);
  EXPECT_EQ(last, c);
  // Both ends at the start of the same line stand for the whole line: before stays null and last
  // becomes c.
  ed->select_range(l1, nullptr, l1, nullptr);
  ASSERT_TRUE(ed->get_ordered_selection(fb, lb, before, last));
  EXPECT_EQ(before, nullptr);
  EXPECT_EQ(last, c);
  // Here the start lies on the second line, so the boxes must be swapped along with the items.
  ed->select_range(l2, l2->child, l1, a);
  ASSERT_TRUE(ed->get_ordered_selection(fb, lb, before, last));
  EXPECT_EQ(fb, l1);
  EXPECT_EQ(lb, l2);
  EXPECT_EQ(before, a);
  EXPECT_EQ(last, l2->child);
  // Ends given on the multi-line root are resolved to its first and last line, with last on e, the
  // final character.
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  ASSERT_TRUE(ed->get_ordered_selection(fb, lb, before, last));
  EXPECT_EQ(fb, l1);
  EXPECT_EQ(lb, l2);
  EXPECT_EQ(last, nth_child(l2, 1));
  ed->sel_start_box = nullptr;
  EXPECT_FALSE(ed->get_ordered_selection(fb, lb, before, last));
}

TEST_F(EntryPoint, NormalizedRangeTakesTheLevelOfItsBox) {
  // The slot of a script template is at a script level; nodes moved there
  // from level 0 take it.
  load("\\B{\\T(17){\\B{\\C(ab)}}}");
  ceq* slot = ed->root->child->child;
  ASSERT_NE(slot, nullptr);
  const int32_t level = slot->get_size_level();
  // If the slot were at level 0, the nodes would already match it and the test would prove
  // nothing.
  ASSERT_NE(level, 0);
  ceq* a = slot->child;
  ceq* b = a->next;
  a->level = b->level = 0;
  // A null start item puts the range before a, so both a and b lie in it and must take the slot's
  // level.
  ed->select_range(slot, nullptr, slot, b);
  ed->normalize_selection();
  EXPECT_EQ(a->get_size_level(), level);
  EXPECT_EQ(b->get_size_level(), level);
}

}  // namespace
