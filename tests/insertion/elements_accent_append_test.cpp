// Accents from the palette hung on the character before the caret, with undo.
#include <gtest/gtest.h>

#include <string>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "elements/celem_accent.h"
#include "tests/insertion/elements_fixture.h"

namespace {

using AccentAppend = ElementInsertTest;

TEST_F(AccentAppend, AccentHangsOnTheCharacterAndComesOffOnUndo) {
  // Position 3 is left out because append_with_undo refuses it, as a later test checks.
  for (int32_t position : {0, 1, 2, 4}) {
    SCOPED_TRACE(position);
    load("\\B{\\C(ab)}");
    ceq* a = ed->root->child;
    // A colour set on the character lets the check below show that the accent takes it over.
    a->color = 2;
    a->flags |= ceq_flag_color;
    caret_after(a);
    ASSERT_TRUE(round_trip([&](ceqn_do_result& r) {
      return celem_accent::append_with_undo(*ed, r, ed->cur_item, position, 3);
    }));
    // The accent hangs on the character's info, not among its children; the cast gives null if no
    // such info was made.
    auto* ci = dynamic_cast<cinfo_char*>(a->info);
    ASSERT_NE(ci, nullptr);
    ceq* accent = ci->accent_slot[position];
    ASSERT_NE(accent, nullptr);
    EXPECT_EQ(accent->parent, a);
    EXPECT_EQ(accent->subtype, position);
    EXPECT_EQ(accent->color, 2);
    EXPECT_EQ(accent->level, a->get_size_level());
    EXPECT_EQ(result->kind, do_append_accent);
    EXPECT_NE(text().find("\\A"), std::string::npos);
    result.reset();
  }
}

TEST_F(AccentAppend, SecondAccentOnTheSameSlotUndoesAlone) {
  load("\\B{\\C(x)}");
  ceq* x = ed->root->child;
  // The first accent has its own result, so undoing the second through round_trip cannot touch it.
  ceqn_do_result first;
  ASSERT_TRUE(celem_accent::append_with_undo(*ed, first, x, 2, 3));
  ed->refresh_after_edit();
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return celem_accent::append_with_undo(*ed, r, x, 2, 5); }));
  // Both accents sit at position 2, so the slot holds a chain and the newer accent does not
  // displace the older.
  EXPECT_EQ(celem_accent::chain_length(x), 2);
}

TEST_F(AccentAppend, RefusedTargetsChangeNothing) {
  load("\\B{\\C(ab)&}");
  ceq* a = nth_child(ed->root, 0);
  // "a" and "b" are children 0 and 1, so child 2 is the node made from "&", which is no character.
  ceq* mark = nth_child(ed->root, 2);
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_accent::append_with_undo(*ed, r, nullptr, 2, 3); }));
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_accent::append_with_undo(*ed, r, mark, 2, 3); }));
  // Position 3 and positions outside the slots would leave the accent hung nowhere.
  for (int32_t position : {3, -1, 5}) {
    EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_accent::append_with_undo(*ed, r, a, position, 3); }));
  }
  for (int32_t type : {-1, 30}) {
    EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_accent::append_with_undo(*ed, r, a, 2, type); }));
  }
  // The target, position and type would all be accepted otherwise; the selection alone causes the
  // refusal.
  ed->select_range(ed->root, nullptr, ed->root, a);
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_accent::append_with_undo(*ed, r, a, 2, 3); }));
  // The count on "a" covers all the refused calls above, since none of them may leave an accent
  // behind.
  EXPECT_EQ(celem_accent::chain_length(a), 0);
}

}  // namespace
