// Removing the block selection, with undo and redo as round trips of the
// native text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/ceq.h"
#include "editor/caction_blockdelete.h"
#include "tests/editor/editor_fixture.h"

namespace {

// A selection end as (line index or -1 for the root box, item index or -1 for none).
struct end_at {
  int line;
  int item;
};

// One deletion with its expected result: the content to load, the two selection ends in the order
// they are given, the content left, and the type the action must report.
struct blockdelete_case {
  const char* name;
  const char* before;
  end_at start;
  end_at end;
  const char* after;  // content after the deletion
  int32_t type;
};

class BlockDelete : public EditorTest, public ::testing::WithParamInterface<blockdelete_case> {
 protected:
  // With a single box the root is itself the box, written as -1. With several lines the root's
  // children are the lines, counted from 0.
  ceq* box_at(int line) { return line < 0 ? ed->root : nth_child(ed->root, line); }
  // An end lies just after its item, and null lies before the first one. In "abcd", items 0 and 2
  // therefore enclose b and c, which leaves "ad"; null and item 1 enclose a and b, which leaves
  // "cd".
  ceq* item_at(const end_at& e) { return e.item < 0 ? nullptr : nth_child(box_at(e.line), e.item); }
};

// clang-format off
const blockdelete_case k_cases[] = {
  {"RangeInOneBox",        "\\B{\\C(abcd)}", {-1, 0}, {-1, 2}, "\\B{\\C(ad)}", blockdelete_range},
  {"RangeGivenBackwards",  "\\B{\\C(abcd)}", {-1, 2}, {-1, 0}, "\\B{\\C(ad)}", blockdelete_range},
  {"FromTheBoxStart",      "\\B{\\C(abcd)}", {-1, -1}, {-1, 1}, "\\B{\\C(cd)}", blockdelete_range},
  {"EndItemNullStartSet",  "\\B{\\C(abcd)}", {-1, 1}, {-1, -1}, "\\B{\\C(cd)}", blockdelete_range},
  {"WholeBox",             "\\B{\\C(abcd)}", {-1, -1}, {-1, -1}, "\\B{}", blockdelete_whole_box},
  {"LinesJoinAndOthersStay", "\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}\\B{\\C(ef)}}", {0, 0}, {1, 0},
   "\\M(2,0){\\B{\\C(ad)}\\B{\\C(ef)}}", blockdelete_lines_kept},
  {"LinesGivenBottomUp", "\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}\\B{\\C(ef)}}", {2, 0}, {0, 0},
   "\\B{\\C(af)}", blockdelete_lines_to_box},
  {"LastLineLeftBecomesTheBox", "\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}", {0, -1}, {1, 1},
   "\\B{}", blockdelete_lines_to_box},
  // Ends at a line's very end or very start keep the line breaks they touch.
  {"EndsAtLineBreaksKeepThem", "\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}\\B{\\C(ef)}}", {0, 1}, {2, -1},
   "\\M(2,0){\\B{\\C(ab)}\\B{}\\B{\\C(ef)}}", blockdelete_range},
  {"EndAtLineEndStartsTheNextLine", "\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}\\B{\\C(ef)}}", {0, 1}, {2, 0},
   "\\M(2,0){\\B{\\C(ab)}\\B{\\C(f)}}", blockdelete_lines_kept},
};
// clang-format on

TEST_P(BlockDelete, RemovesAndRestoresByRoundTrip) {
  const blockdelete_case& c = GetParam();
  load(c.before);
  const std::string before = text();
  const std::string content_before = content();
  ed->select_range(box_at(c.start.line), item_at(c.start), box_at(c.end.line), item_at(c.end));
  auto action = std::make_unique<caction_blockdelete>(ed.get());
  // Taken before the move, because ownership passes to the editor. Reading the type later relies
  // on the editor keeping a successful action for undo.
  caction_blockdelete* raw = action.get();
  ASSERT_TRUE(ed->run_undoable(std::move(action), false));
  EXPECT_EQ(raw->type, c.type);
  EXPECT_EQ(content(), c.after);
  // The deletion ends the selection and marks the document as modified; the undo below must bring
  // the selection back.
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(ed->modified, 1);
  const std::string after = text();

  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  EXPECT_EQ(content(), content_before);
  EXPECT_EQ(ed->block_sel, 1);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
  // A second cycle over the same nodes.
  ASSERT_TRUE(ed->undo());
  // The second round shows that undo and redo leave the action fit to be used again, not just
  // once.
  EXPECT_EQ(text(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BlockDelete, ::testing::ValuesIn(k_cases),
                         [](const auto& info) { return std::string(info.param.name); });

using BlockDeleteRefusal = EditorTest;

// Both ends lie after the same item, so nothing is between them. The action must report failure
// and must not enter the undo history, where it would be an empty step.
TEST_F(BlockDeleteRefusal, EqualItemsRemoveNothingAndRecordNothing) {
  load("\\B{\\C(abc)}");
  const std::string before = text();
  ceq* a = nth_child(ed->root, 0);
  ed->select_range(ed->root, a, ed->root, a);
  EXPECT_FALSE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  EXPECT_EQ(text(), before);
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(BlockDeleteRefusal, ObjectSelectionBeepsAndChangesNothing) {
  load("\\B{\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}}");
  ceq* t = nth_child(ed->root, 0);
  ASSERT_NE(t, nullptr);
  ceq* glyph = nullptr;
  // The glyph is found by kind among the template's children, next to its two slots, instead of by
  // a fixed position.
  for (ceq* c = t->child; c; c = c->next) {
    if (c->kind == ceq_kind_variable) glyph = c;
  }
  ASSERT_NE(glyph, nullptr);
  const std::string before = text();
  // The selected item is a child of the template although the box given is the root. With both
  // ends and the caret on that glyph, the editor sees an object selection, as the assertion below
  // confirms.
  ed->select_range(ed->root, glyph, ed->root, glyph);
  ed->set_caret(ed->root, glyph);
  ASSERT_TRUE(ed->is_object_selection());
  EXPECT_FALSE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  // The beep tells this refusal apart from one that is silent.
  EXPECT_EQ(notes->count(vq::platform::recording_notifier::kind::beep), 1u);
  EXPECT_EQ(text(), before);
}

TEST_F(BlockDeleteRefusal, WholeMultiboxBecomesOneEmptyBoxAndComesBack) {
  load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  const std::string before = text();
  // Kept to prove that undo puts the very same node back and not an equal copy; pointers held
  // elsewhere would not survive a copy.
  ceq* mb = ed->root;
  // Null items at both ends select the multibox as a whole, so the root itself has to be replaced
  // and not just emptied.
  ed->select_range(mb, nullptr, mb, nullptr);
  ASSERT_TRUE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  EXPECT_EQ(ed->root->kind, ceq_kind_box);
  EXPECT_EQ(ed->root->child, nullptr);
  EXPECT_EQ(ed->cur_box, ed->root);
  ceq* new_box = ed->root;
  const std::string after = text();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->root, mb);
  EXPECT_EQ(text(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(ed->root, new_box);  // the same box again: later steps refer to it
  EXPECT_EQ(text(), after);
}

TEST_F(BlockDeleteRefusal, SelectAllThenDeleteEmptiesTheEquationAndUndoKeepsTheNodes) {
  load("\\B{\\C(ab)}");
  // Counted after loading and compared after undo: the round trip may neither lose a node nor
  // leave an extra one alive.
  const int64_t nodes_before = ceq::live_count();
  ceq* a = nth_child(ed->root, 0);
  ASSERT_TRUE(ed->select_all());
  ASSERT_TRUE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  EXPECT_EQ(content(), "\\B{}");
  ASSERT_TRUE(ed->undo());
  // Compares the address, so a character rebuilt with the same value would not pass.
  EXPECT_EQ(nth_child(ed->root, 0), a);
  EXPECT_EQ(ceq::live_count(), nodes_before);
}

TEST_F(BlockDeleteRefusal, OnlyALineBreakBetweenTheEndsRemovesNothing) {
  load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  const std::string before = text();
  ceq* l1 = nth_child(ed->root, 0);
  // The start lies after b, the end of the first line, and the end lies before c, the start of the
  // second. Only the line break is between them, and the two lines must not be joined.
  ed->select_range(l1, nth_child(l1, 1), nth_child(ed->root, 1), nullptr);
  EXPECT_FALSE(ed->run_undoable(std::make_unique<caction_blockdelete>(ed.get()), false));
  EXPECT_EQ(text(), before);
}

}  // namespace
