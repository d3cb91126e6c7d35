// Every palette item through its entry point: what it inserts, the undo
// record it leaves, and that undo and redo give back the texts before and
// after it.
#include <gtest/gtest.h>

#include <string>

#include "editor/ceqn_do.h"
#include "editor/layout_check.h"
#include "editor/palette_action.h"
#include "tests/palette/palette_fixture.h"
#include "tests/palette/palette_items_table.h"

namespace {

class PaletteItems : public PaletteTest {};

TEST_F(PaletteItems, GroupListsHoldEighteenGroupsEachWithTheirItemCounts) {
  // Items that act per group; the numbers are part of the stored format.
  const int template_counts[] = {24, 8, 9, 24, 14, 12, 40, 6, 40, 12, 28, 15, 27, 15, 10, 42, 6, 1};
  const int symbol_counts[] = {25, 31, 96, 32, 36, 48, 28, 40, 24, 44, 40, 24, 20, 44, 28, 26, 26, 26};
  ASSERT_EQ(ed->template_group_count(), 18);
  ASSERT_EQ(ed->symbol_group_count(), 18);
  for (int g = 0; g < 18; ++g) {
    EXPECT_EQ(ed->template_group(g)->item_count(), template_counts[g]) << "template group " << g;
    EXPECT_EQ(ed->symbol_group(g)->item_count(), symbol_counts[g]) << "symbol group " << g;
    // Template and symbol groups are numbered alike, so the same number must lead to two different
    // objects.
    EXPECT_NE(static_cast<void*>(ed->template_group(g)), static_cast<void*>(ed->symbol_group(g)));
  }
  // One past the last group and a negative number both give null, and an insertion into a group
  // that does not exist must fail without leaving an undo record.
  EXPECT_EQ(ed->template_group(18), nullptr);
  EXPECT_EQ(ed->symbol_group(-1), nullptr);
  EXPECT_FALSE(ed->insert_template(18, 0));
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(PaletteItems, EveryItemInsertsWhatTheTableSaysAndUndoesAndRedoes) {
  int checked = 0;
  for (const palette_group_row& row : palette_item_table()) {
    for (size_t i = 0; i < row.items.size(); ++i) {
      const int item = static_cast<int>(i);
      SCOPED_TRACE(testing::Message() << (row.kind ? "symbol" : "template") << " group " << row.group
                                      << " item " << item);
      // Each item gets its own editor. The undo list is then empty at the start, so can_undo
      // speaks of this item alone.
      fresh("\\B{\\C(x)}");
      const std::string before = text();
      const bool ok = row.kind ? ed->insert_symbol(row.group, item) : ed->insert_template(row.group, item);
      const std::string expected = row.items[i];
      // A dash marks an item that must refuse: the call returns false, and both the text and the
      // undo list stay as they were.
      if (expected == "-") {
        EXPECT_FALSE(ok);
        EXPECT_EQ(text(), before);
        EXPECT_FALSE(ed->actions().can_undo());
        continue;
      }
      ASSERT_TRUE(ok);
      ASSERT_TRUE(ed->actions().can_undo());
      // The cast needs a record on top, hence the ASSERT before it rather than an EXPECT.
      auto* action = dynamic_cast<palette_action*>(ed->actions().top());
      ASSERT_NE(action, nullptr);
      EXPECT_EQ(std::to_string(action->result().kind) + "|" + palette_test::describe(action->result()), expected);
      const std::string after = text();
      EXPECT_NE(after, before);
      ASSERT_TRUE(ed->undo());
      EXPECT_EQ(text(), before);
      ASSERT_TRUE(ed->redo());
      EXPECT_EQ(text(), after);
      ++checked;
      EXPECT_EQ(layout_check().layout_mismatches, 0);
      // Cleared so that a mismatch is reported once, under the trace of the item that caused it,
      // and not again for later items or in TearDown.
      layout_check().layout_mismatches = 0;
    }
  }
  // Guards against a short or empty table, with which the loop would pass unnoticed. The group
  // counts in the first test add up to 333 template and 638 symbol items, 971 in all, so a full
  // table may hold at most 70 refusals.
  EXPECT_GT(checked, 900);
}

}  // namespace
