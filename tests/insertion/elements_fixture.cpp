/*
 * Loads native text into an editor with its current attributes ready, then drives one insertion
 * through insert, undo and redo. round_trip() compares the whole text after each of these steps
 * and keeps the record in `result` for the test to look at. TearDown() drops that record before
 * the base class tears down.
 */
#include "tests/insertion/elements_fixture.h"

#include "core/model/ceq.h"

void ElementInsertTest::TearDown() {
  // The record goes first: an undone insertion's node belongs to it.
  result.reset();
  EditorTest::TearDown();
}

void ElementInsertTest::load(std::string_view content) {
  EditorTest::load(content);
  if (HasFatalFailure()) return;
  ed->update_current_attributes();
}

bool ElementInsertTest::round_trip(const std::function<bool(ceqn_do_result&)>& insert) {
  const std::string before = text();
  result = std::make_unique<ceqn_do_result>();
  if (!insert(*result)) {
    EXPECT_EQ(text(), before) << "a refused insertion changed the tree";
    return false;
  }
  ed->refresh_after_edit();
  const std::string after = text();
  // Redo must put the caret back on these same nodes, not on equal copies.
  ceq* const box = ed->cur_box;
  ceq* const item = ed->cur_item;
  EXPECT_TRUE(result->undo_insertion(*ed));
  ed->refresh_after_edit();
  EXPECT_EQ(text(), before);
  EXPECT_TRUE(result->redo_insertion(*ed));
  EXPECT_EQ(text(), after);
  EXPECT_EQ(ed->cur_box, box);
  EXPECT_EQ(ed->cur_item, item);
  return true;
}

void ElementInsertTest::caret_after(ceq* node) {
  ed->block_sel = 0;
  ed->set_caret(node->parent, node);
  ed->attributes_dirty = 1;
  ed->update_current_attributes();
}
