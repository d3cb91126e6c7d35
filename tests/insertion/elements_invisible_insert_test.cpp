// Alignment marks, spaces and struts put in at the caret, with undo.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/ceq.h"
#include "elements/celem_align.h"
#include "elements/celem_mathstrut.h"
#include "elements/celem_mathstrut_ascent.h"
#include "elements/celem_mathstrut_descent.h"
#include "elements/celem_mathstrut_h.h"
#include "elements/celem_space.h"
#include "tests/insertion/elements_fixture.h"

namespace {

using InvisibleInsert = ElementInsertTest;

// Style and colour bits are set along with the level bit, so the flag check shows that the mark
// takes the level alone from the current attributes.
TEST_F(InvisibleInsert, MarkGoesInWithTheCaretLevelBitOnly) {
  load("\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  ceq* line = nth_child(ed->root, 0);
  ed->set_caret(line, nth_child(line, 0));
  ed->cur_flags = ceq_flag_level | ceq_flag_style | ceq_flag_color;
  ed->cur_size_level = 1;
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return celem_align::insert_at_cursor(*ed, r); }));
  ceq* mark = nth_child(line, 1);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->kind, ceq_kind_align);
  EXPECT_EQ(mark->level, 1);
  EXPECT_EQ(mark->flags & 0x1087Eu, uint32_t{ceq_flag_level});
  EXPECT_EQ(ed->cur_item, mark);
  EXPECT_EQ(result->kind, do_insert_symbol);
  EXPECT_NE(text().find("\\C(a)&\\C(b)"), std::string::npos);
}

// The neighbour on either side of the caret counts. round_trip() makes a new record for each
// attempt, so the last check sees the record of the second refusal.
TEST_F(InvisibleInsert, MarkIsRefusedNextToAnotherMark) {
  load("\\B{\\C(a)&\\C(b)}");
  ceq* a = nth_child(ed->root, 0);
  ceq* mark = nth_child(ed->root, 1);
  ASSERT_EQ(mark->kind, ceq_kind_align);
  ceqn_do_result r;
  ed->set_caret(ed->root, a);  // just before the mark
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_align::insert_at_cursor(*ed, r); }));
  ed->set_caret(ed->root, mark);  // just after it
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_align::insert_at_cursor(*ed, r); }));
  EXPECT_EQ(result->kind, do_none);
}

// The caret stands before the first item, where an insertion is accepted although a mark follows.
// Two marks end up side by side, and the caret is after the new one, which is child 0.
TEST_F(InvisibleInsert, MarkAtTheStartOfABoxIsNotTested) {
  load("\\B{&\\C(b)}");
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return celem_align::insert_at_cursor(*ed, r); }));
  EXPECT_EQ(nth_child(ed->root, 0)->kind, ceq_kind_align);
  EXPECT_EQ(nth_child(ed->root, 1)->kind, ceq_kind_align);
  EXPECT_EQ(ed->cur_item, nth_child(ed->root, 0));
}

TEST_F(InvisibleInsert, MarkReplacesASelection) {
  load("\\B{\\C(abc)}");
  // A selection end names the item it comes after, so the range from a to b covers only "b". The
  // mark takes its place and "c" stays as child 2.
  ed->select_range(ed->root, nth_child(ed->root, 0), ed->root, nth_child(ed->root, 1));
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return celem_align::insert_at_cursor(*ed, r); }));
  EXPECT_EQ(nth_child(ed->root, 1)->kind, ceq_kind_align);
  EXPECT_EQ(nth_child(ed->root, 2)->value, 'c');
  EXPECT_EQ(nth_child(ed->root, 3), nullptr);
}

TEST_F(InvisibleInsert, SpaceOfEachKindGoesInAndComesOut) {
  for (int32_t type : {0, 1, 7, 30, 39}) {
    SCOPED_TRACE(type);
    load("\\B{\\C(ab)}");
    ed->set_caret(ed->root, ed->root->child);
    // All bits of 0x874 lie inside the mask 0x1087E tested below, so any of them carried over to
    // the space, other than the level bit, would fail that check.
    ed->cur_flags = 0x874u | ceq_flag_level;
    ed->cur_size_level = 2;
    ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return celem_space::insert_at_cursor(*ed, r, type); }));
    ceq* sp = nth_child(ed->root, 1);
    EXPECT_EQ(sp->kind, ceq_kind_space);
    EXPECT_EQ(sp->subtype, type);
    EXPECT_EQ(sp->level, 2);
    EXPECT_EQ(sp->style, 0);
    // Style, face, size, face flags and colour never stick to a space.
    EXPECT_EQ(sp->flags & 0x1087Eu, uint32_t{ceq_flag_level});
    EXPECT_EQ(ed->cur_item, sp);
    EXPECT_EQ(result->kind, do_insert_symbol);
    // Its explicit level is saved with it: the level sets its width.
    EXPECT_NE(text().find("\\SP[,,2,,,,,,,](" + std::to_string(type) + ")"), std::string::npos);
    // Dropped while its tree still exists, the order TearDown() keeps too; the next pass loads a
    // new editor.
    result.reset();
  }
}

// Types run from 0 to 39: the test above inserts both ends, and here -1 and 40 fall just outside.
// One load is enough because a refusal leaves the tree unchanged.
TEST_F(InvisibleInsert, SpaceTypeOutOfRangeIsRefused) {
  load("\\B{\\C(ab)}");
  for (int32_t type : {-1, 40, 1000}) {
    EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_space::insert_at_cursor(*ed, r, type); }));
  }
}

TEST_F(InvisibleInsert, StrutsGoInWithTheirOwnFormat) {
  const struct {
    const char* token;
    std::function<bool(ceqn_editor&, ceqn_do_result&)> insert;
    int32_t kind;
  } cases[] = {
      {"\\MS", [](ceqn_editor& e, ceqn_do_result& r) { return celem_mathstrut::insert_at_cursor(e, r); },
       ceq_kind_mathstrut},
      {"\\MSA", [](ceqn_editor& e, ceqn_do_result& r) { return celem_mathstrut_ascent::insert_at_cursor(e, r); },
       ceq_kind_mathstrut_ascent},
      {"\\MSD", [](ceqn_editor& e, ceqn_do_result& r) { return celem_mathstrut_descent::insert_at_cursor(e, r); },
       ceq_kind_mathstrut_descent},
      {"\\MSH(4)", [](ceqn_editor& e, ceqn_do_result& r) { return celem_mathstrut_h::insert_at_cursor(e, r, 4); },
       ceq_kind_mathstrut_h},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    load("\\B{\\C(ab)}");
    ed->set_caret(ed->root, ed->root->child);
    ed->cur_flags = ceq_flag_style | ceq_flag_level;
    ed->cur_size_level = 1;
    // Cleared so that the check inside the lambda can see the insertion set it. The check has to
    // be there, since round_trip() refreshes the editor as soon as the lambda returns.
    ed->attributes_dirty = 0;
    ASSERT_TRUE(round_trip([&](ceqn_do_result& r) {
      const bool ok = c.insert(*ed, r);
      EXPECT_EQ(ed->attributes_dirty, 1);
      return ok;
    }));
    ceq* s = nth_child(ed->root, 1);
    // The kind tells the struts apart where the text search cannot: "\\MS" is also the beginning
    // of "\\MSA", "\\MSD" and "\\MSH".
    EXPECT_EQ(s->kind, c.kind);
    EXPECT_EQ(s->level, 0);  // measured from its parent's level
    EXPECT_EQ(s->flags & 0x1087Eu, 0u);
    EXPECT_EQ(ed->cur_item, s);
    EXPECT_EQ(result->kind, do_insert_phantom);
    EXPECT_NE(text().find(std::string("\\C(a)") + c.token), std::string::npos) << text();
    result.reset();
  }
}

// The accepted codes are not one plain range: 4 goes in above, while 2 and 6 on either side of it
// are refused here.
TEST_F(InvisibleInsert, HorizontalStrutCodesTheReaderRefusesAreRefused) {
  load("\\B{\\C(ab)}");
  for (int32_t code : {2, 6, 8, -3}) {
    EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_mathstrut_h::insert_at_cursor(*ed, r, code); }));
  }
}

TEST_F(InvisibleInsert, FailedSelectionRemovalDeletesTheNewNode) {
  load("\\B{\\C(ab)}");
  // With a null end box the selection cannot be removed, so all three insertions must fail and
  // give up the node they made.
  ed->select_range(ed->root, ed->root->child, nullptr, nullptr);
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_align::insert_at_cursor(*ed, r); }));
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_space::insert_at_cursor(*ed, r, 3); }));
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_mathstrut::insert_at_cursor(*ed, r); }));
  // The fixture checks that no node was left behind.
}

}  // namespace
