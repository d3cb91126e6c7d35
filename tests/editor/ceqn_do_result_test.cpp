// Undo and redo of insertions through their do-result, as round trips of
// the native text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_do_result.h"
#include "tests/editor/editor_fixture.h"

namespace {

class DoResult : public EditorTest {
 protected:
  // Links a copy of the first character of the root after the caret item,
  // as an insertion does, and leaves the caret after it.
  ceq* insert_char(int32_t code) {
    ceq* n = ed->clone_node(ed->root->child);
    n->value = code;
    n->parent = nullptr;
    if (ed->cur_item) {
      insert_after(ed->cur_item, n);
    } else {
      n->next = ed->cur_box->child;
      if (n->next) n->next->prev = n;
      ed->cur_box->child = n;
      n->parent = ed->cur_box;
    }
    ed->set_caret(ed->cur_box, n);
    ed->refresh_after_edit();
    return n;
  }
};

TEST_F(DoResult, InsertedCharacterGoesAndComesBack) {
  load("\\B{\\C(ab)}");
  const std::string before = text();
  ed->set_caret(ed->root, ed->root->child);
  ceqn_do_result r;
  r.set_insert_char(insert_char('x'), nullptr);
  const std::string after = text();
  EXPECT_EQ(content(), "\\B{\\C(axb)}");
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(r.undo_insertion(*ed));
    EXPECT_EQ(text(), before);
    EXPECT_EQ(ed->cur_item, ed->root->child);  // caret where the node was
    EXPECT_FALSE(r.undo_insertion(*ed));
    ASSERT_TRUE(r.redo_insertion(*ed));
    EXPECT_EQ(text(), after);
  }
}

TEST_F(DoResult, ReplacedSelectionComesBackSelected) {
  load("\\B{\\C(abcd)}");
  const std::string before = text();
  ceq* a = nth_child(ed->root, 0);
  ceq* c = nth_child(ed->root, 2);
  ed->select_range(ed->root, a, ed->root, c);
  auto removal = std::make_unique<caction_blockdelete>(ed.get());
  ASSERT_TRUE(removal->execute());
  ceqn_do_result r;
  r.set_insert_symbol(insert_char('y'), std::move(removal));
  const std::string after = text();
  EXPECT_EQ(content(), "\\B{\\C(ayd)}");
  ASSERT_TRUE(r.undo_insertion(*ed));
  EXPECT_EQ(text(), before);
  EXPECT_EQ(ed->block_sel, 1);
  EXPECT_EQ(ed->sel_start_item, a);
  EXPECT_EQ(ed->sel_end_item, c);
  ASSERT_TRUE(r.redo_insertion(*ed));
  EXPECT_EQ(text(), after);
  EXPECT_EQ(ed->block_sel, 0);
  // Left undone: the record frees the inserted node (the fixture checks leaks).
  ASSERT_TRUE(r.undo_insertion(*ed));
}

TEST_F(DoResult, AppendedAccentIsDetachedAndAttachedAgain) {
  load("\\B{\\A(1,5){\\A(2,2){\\C(x)}}}");
  ceq* x = ed->root->child;
  auto* ci = dynamic_cast<cinfo_char*>(x->info);
  ASSERT_NE(ci, nullptr);
  ceq* last = ci->accents;
  while (last->next_accent) last = last->next_accent;
  const std::string with = content();
  ceqn_do_result r;
  r.set_append_accent(x, last);
  ASSERT_TRUE(r.undo_insertion(*ed));
  EXPECT_NE(content(), with);
  ASSERT_TRUE(r.redo_insertion(*ed));
  EXPECT_EQ(content(), with);
  ASSERT_TRUE(r.undo_insertion(*ed));  // left detached: the record owns the accent
}

TEST_F(DoResult, RemovedAccentsGetTheirLinksBack) {
  load("\\B{\\A(1,5){\\A(2,2){\\C(x)}}}");
  ceq* x = ed->root->child;
  const std::string with = content();
  ceqn_do_result r;
  r.set_delete_accent(x);
  auto* ci = dynamic_cast<cinfo_char*>(x->info);
  ci->accents = nullptr;
  for (ceq*& s : ci->accent_slot) s = nullptr;
  const std::string without = content();
  ASSERT_NE(without, with);
  ASSERT_TRUE(r.undo_insertion(*ed));
  EXPECT_EQ(content(), with);
  ASSERT_TRUE(r.redo_insertion(*ed));
  EXPECT_EQ(content(), without);  // left removed: the record owns the accents
}

TEST_F(DoResult, NothingToUndoWithoutARecord) {
  ceqn_do_result r;
  EXPECT_EQ(r.kind, do_none);
  EXPECT_FALSE(r.undo_insertion(*ed));
  EXPECT_FALSE(r.redo_insertion(*ed));
}

}  // namespace
