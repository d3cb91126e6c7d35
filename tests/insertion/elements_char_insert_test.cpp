// Characters put in at the caret: styles, flags, caret, selections, undo.
#include <gtest/gtest.h>

#include <string>

#include "core/layout/auto_styles.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/native/native_document_io.h"
#include "core/services/user_settings.h"
#include "editor/cinfo_do_insert_char.h"
#include "elements/celem_char.h"
#include "tests/insertion/elements_fixture.h"

namespace {

using CharInsert = ElementInsertTest;

bool type_char(ceqn_editor& e, ceqn_do_result& r, int32_t code) {
  return celem_char::insert_at_cursor(e, r, celem_char::plain, code);
}

// One character code with the two settings in force when it is typed, and the style it must get.
struct auto_style_case {
  int32_t code;
  int32_t variable_on;
  int32_t number_on;
  int32_t style;
};

TEST_F(CharInsert, PlainCharacterTakesItsAutomaticStyle) {
  // Each setting acts on its own kind of character: "x" gets 2 with the variable setting on and 0
  // with it off, and "5" gets 6 or 0 by the number setting. The comparison signs get 10 and the
  // bracket 0.
  const auto_style_case cases[] = {
      {'x', 1, 1, 2},  {'x', 0, 1, 0},   {'Q', 1, 1, 2},   {'5', 1, 1, 6},  {'5', 1, 0, 0},
      {'<', 1, 1, 10}, {'>', 1, 1, 10},  {0x13C, 1, 1, 10}, {'(', 1, 1, 0}, {0xE9, 1, 1, 7},
      {45, 1, 1, 7},   {208, 1, 1, 7},   {465, 1, 1, 7},   {0x4FF, 1, 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Both settings are written for each case, or a case would inherit those of the one before.
    get_user_settings().AutoStyle_Variable = c.variable_on;
    get_user_settings().AutoStyle_Number = c.number_on;
    load("\\B{\\C(ab)}");
    // With the caret after "a", the new character must become child 1, between "a" and "b".
    ed->set_caret(ed->root, nth_child(ed->root, 0));
    ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, c.code); }));
    ceq* n = nth_child(ed->root, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->value, c.code);
    EXPECT_EQ(n->subtype, celem_char::plain);
    EXPECT_EQ(n->style, c.style);
    // An automatic style leaves the style flag clear; the flag marks a style that was set
    // explicitly, as the later tests show.
    EXPECT_EQ(n->flags & ceq_flag_style, 0u);
    EXPECT_EQ(ed->cur_item, n);  // caret after the new character
    EXPECT_EQ(result->kind, do_insert_char);
    // The record is dropped before the next pass loads another equation.
    result.reset();
  }
}

TEST_F(CharInsert, TypedLettersSpellingAFunctionNameTakeTheFunctionStyle) {
  for (int32_t on : {1, 0}) {
    get_user_settings().AutoStyle_Function = on;
    load("\\B{}");
    for (char c : std::string("sin")) {
      // Each letter gets its own result, as each typed character is an edit of its own.
      ceqn_do_result r;
      ASSERT_TRUE(type_char(*ed, r, c));
      // The typing command restyles the changed row.
      apply_auto_styles(ed->cur_box);
      ed->refresh_after_edit();
    }
    // The name is complete only with the "n", so the restyling must also reach back to the "s" and
    // "i". With the setting off, all three keep 2, the style of a variable.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nth_child(ed->root, i)->style, on ? 1 : 2) << i;
    EXPECT_EQ(ed->cur_item, nth_child(ed->root, 2));
  }
}

TEST_F(CharInsert, SymbolsTakeOperatorAndGreekStyles) {
  // The Greek ids are looked up by name, and the two assertions make sure they fall in the classes
  // whose styles are checked below.
  const int32_t capital = ceqn_table::find_symbol("\\Gamma");
  const int32_t small = ceqn_table::find_symbol("\\alpha");
  ASSERT_TRUE(celem_char::is_capital_greek(capital));
  ASSERT_TRUE(celem_char::is_small_greek(small));
  const struct {
    int32_t id;
    int32_t style;
  } cases[] = {{378, 10}, {291, 10}, {187, 10}, {capital, 4}, {small, 3}, {ceqn_table::find_symbol("\\infty"), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    load("\\B{\\C(a)}");
    ed->set_caret(ed->root, ed->root->child);
    ASSERT_TRUE(round_trip([&](ceqn_do_result& r) {
      return celem_char::insert_at_cursor(*ed, r, celem_char::symbol, c.id);
    }));
    ceq* n = nth_child(ed->root, 1);
    EXPECT_EQ(n->subtype, celem_char::symbol);
    EXPECT_EQ(n->value, c.id);
    EXPECT_EQ(n->style, c.style);
    // Symbols are recorded under a kind of their own, unlike plain and wide characters, which
    // share do_insert_char.
    EXPECT_EQ(result->kind, do_insert_symbol);
    result.reset();
  }
}

TEST_F(CharInsert, GreekSymbolKeepsItsStyleAtACaretWithAnExplicitFace) {
  load("\\B{\\C(a)}");
  ceq* a = ed->root->child;
  a->flags |= ceq_flag_face | ceq_flag_style;
  a->font.face = "Courier New";
  a->style = 7;
  caret_after(a);
  // The editor must have picked up the face from the character before the caret; otherwise the
  // checks below would pass without testing anything.
  ASSERT_TRUE(ed->cur_font_name == "Courier New");
  ceqn_do_result r;
  ASSERT_TRUE(celem_char::insert_at_cursor(*ed, r, celem_char::symbol, ceqn_table::find_symbol("\\Gamma")));
  EXPECT_EQ(ed->cur_item->style, 4);
  // A styled Greek symbol keeps the face of its style.
  EXPECT_FALSE(ed->cur_item->font.face == "Courier New");
  // Neither flag may come over from the caret, since the style and face here belong to the symbol.
  EXPECT_EQ(ed->cur_item->flags & (ceq_flag_style | ceq_flag_face), 0u);
}

TEST_F(CharInsert, ExplicitStyleAtTheCaretGoesToTheNewCharacter) {
  load("\\B{\\C(a)}");
  ceq* a = ed->root->child;
  // Colour and style are both flagged, so both count as explicit at the caret.
  a->flags |= ceq_flag_style | ceq_flag_color;
  a->style = 7;
  a->color = 3;
  caret_after(a);
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'x'); }));
  ceq* n = ed->cur_item;
  // The explicit 7 wins over the automatic style 2 that "x" would otherwise get.
  EXPECT_EQ(n->style, 7);
  EXPECT_EQ(n->color, 3);
  // The mask leaves out state flags such as ceq_flag_laid_out, which the next check finds set, so
  // that just the attribute flags are compared.
  EXPECT_EQ(n->flags & 0x1087Eu, ceq_flag_style | ceq_flag_color);
  EXPECT_NE(n->flags & ceq_flag_laid_out, 0u);  // the refresh laid it out
}

TEST_F(CharInsert, ExplicitSizeDropsTheLevelBitAndSetsTheSize) {
  load("\\B{\\C(a)}");
  ceq* a = ed->root->child;
  a->flags |= ceq_flag_size | ceq_flag_level | ceq_flag_face_flags;
  a->font.size = 20.0f;
  a->font.face_flags = 1;
  a->level = 1;
  caret_after(a);
  // The size must have reached the editor's current attributes, because the insertion takes it
  // from there.
  ASSERT_EQ(ed->cur_font_size, 20.0f);
  ceqn_do_result r;
  ASSERT_TRUE(type_char(*ed, r, 'x'));
  ceq* n = ed->cur_item;
  // The level flag set on "a" is not copied, since the explicit size takes its place; the level
  // number itself still goes over, as checked below.
  EXPECT_EQ(n->flags & 0x1087Eu, ceq_flag_size | ceq_flag_face_flags);
  EXPECT_EQ(n->font.size, 20.0f);
  EXPECT_EQ(n->font.face_flags, 1);
  EXPECT_EQ(n->level, 1);
  EXPECT_EQ(n->style, 0);  // an explicit face leaves the style alone
  // There has been no refresh since the insertion, so the insertion itself must mark the node for
  // layout.
  EXPECT_NE(n->flags & ceq_flag_needs_layout, 0u);
}

TEST_F(CharInsert, ExplicitFaceStaysWithTheTypedCharacter) {
  load("\\B{\\C(a)}");
  ceq* a = ed->root->child;
  a->flags |= ceq_flag_face | ceq_flag_face_flags | ceq_flag_style;
  a->font.face = "Arial";
  a->font.face_flags = 2;
  a->style = 7;
  caret_after(a);
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'x'); }));
  ceq* n = ed->cur_item;
  // Neither the caret's style 7 nor the automatic 2 is taken, because a face name at the caret
  // overrides both. The style flag goes with it.
  EXPECT_EQ(n->style, 0);
  EXPECT_EQ(n->flags & 0x1087Eu, uint32_t{ceq_flag_face | ceq_flag_face_flags});
  // The layout kept the caret's face instead of the style's.
  EXPECT_TRUE(n->font.face == "Arial");
  EXPECT_EQ(n->font.face_flags, 2);
  EXPECT_NE(text().find("Arial"), std::string::npos);
  // Without a face name only the face flags count: a selection of two
  // faces shows no name, and the caret's flags stay those it had.
  load("\\B{\\C(ab)}");
  a = ed->root->child;
  a->flags |= ceq_flag_face | ceq_flag_face_flags;
  a->font.face = "Arial";
  a->font.face_flags = 2;
  caret_after(a);
  // The selection runs from the start of the row through "b", so it covers one character in Arial
  // and one in another face.
  ed->select_range(ed->root, nullptr, ed->root, a->next);
  // The attributes are recomputed only when marked dirty, so the mark is set by hand before the
  // update; the assertion then confirms that no common name is left.
  ed->attributes_dirty = 1;
  ed->update_current_attributes();
  ASSERT_TRUE(ed->cur_font_name.empty());
  ceqn_do_result r;
  ASSERT_TRUE(type_char(*ed, r, 'y'));
  EXPECT_EQ(ed->cur_item->flags & 0x1087Eu, uint32_t{ceq_flag_face_flags});
  // Nor for a Greek symbol, which keeps the face of its style, at an explicit size.
  load("\\B{\\C(a)}");
  a = ed->root->child;
  a->flags |= ceq_flag_face | ceq_flag_size;
  a->font.face = "Arial";
  a->font.size = 12.0f;
  caret_after(a);
  ceqn_do_result g;
  ASSERT_TRUE(celem_char::insert_at_cursor(*ed, g, celem_char::symbol, ceqn_table::find_symbol("\\alpha")));
  // The symbol gets the small Greek style 3 and keeps just the size flag; the caret's face is not
  // passed on.
  EXPECT_EQ(ed->cur_item->style, 3);
  EXPECT_EQ(ed->cur_item->flags & 0x1087Eu, uint32_t{ceq_flag_size});
}

TEST_F(CharInsert, WideCharacterStyles) {
  // Each case gives the flags set on the character before the caret, the expected style, and the
  // flags the new character must carry.
  const struct {
    uint32_t flags;
    int32_t style;
    uint32_t kept;
  } cases[] = {
      {0, 7, 0},
      {ceq_flag_style | ceq_flag_color, 5, ceq_flag_style | ceq_flag_color},
      {ceq_flag_face | ceq_flag_style, 0, ceq_flag_face},
  };
  for (const auto& c : cases) {
    load("\\B{\\C(a)}");
    ceq* a = ed->root->child;
    a->flags |= c.flags;
    // Style and face are filled in for each case, and the flags alone decide whether they count.
    // With none set, the wide character gets 7 and not 5; with the face flag it gets 0, even
    // though a style is flagged too.
    a->style = 5;
    a->font.face = "Arial";
    caret_after(a);
    ASSERT_TRUE(round_trip([&](ceqn_do_result& r) {
      return celem_char::insert_at_cursor(*ed, r, celem_char::wide, 0x8140);
    }));
    // The pointer to "a" is still good after round_trip, so the new node can be reached as its
    // neighbour.
    ceq* n = a->next;
    EXPECT_EQ(n->subtype, celem_char::wide);
    EXPECT_EQ(n->style, c.style);
    EXPECT_EQ(n->flags & 0x1087Eu, c.kept);
    EXPECT_EQ(result->kind, do_insert_char);
    result.reset();
  }
}

TEST_F(CharInsert, StyledInsertionForcesTheStyle) {
  load("\\B{\\C(a)}");
  ceq* a = ed->root->child;
  // The caret carries face flags that the styled insertion must not pass on; the new character
  // shows 0 and no flag for them.
  a->flags |= ceq_flag_face_flags;
  a->font.face_flags = 2;
  caret_after(a);
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return celem_char::insert_styled(*ed, r, 'A', 33); }));
  ceq* n = ed->cur_item;
  EXPECT_EQ(n->value, 'A');
  EXPECT_EQ(n->style, 33);
  EXPECT_EQ(n->font.face_flags, 0);
  // Unlike an automatic style, a forced one sets the style flag.
  EXPECT_EQ(n->flags & (ceq_flag_style | ceq_flag_face_flags), uint32_t{ceq_flag_style});
  EXPECT_NE(text().find("A"), std::string::npos);
  for (int32_t style : {-1, 38, 1000}) {
    EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return celem_char::insert_styled(*ed, r, 'B', style); }));
  }
}

TEST_F(CharInsert, CharacterInAScriptTakesTheScriptLevel) {
  load("\\B{\\C(a)\\T(16){\\B{\\C(q)}}}");
  // The script's box is child 0 of the template, which is itself child 1 of the root.
  ceq* script = nth_child(nth_child(ed->root, 1), 0);
  ASSERT_NE(script, nullptr);
  caret_after(script->child);
  // Level 1 comes from the place inside the script, not from a flag on "q".
  ASSERT_EQ(ed->cur_size_level, 1);
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'x'); }));
  EXPECT_EQ(ed->cur_box, script);
  EXPECT_EQ(ed->cur_item, nth_child(script, 1));
  EXPECT_EQ(ed->cur_item->level, 1);
  // The level follows from the position in the tree, so the character gets the number without
  // being marked as having a fixed level.
  EXPECT_EQ(ed->cur_item->flags & ceq_flag_level, 0u);
}

TEST_F(CharInsert, EmptyBoxGetsTheCharacterAsOnlyChild) {
  load("\\B{}");
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'y'); }));
  ASSERT_NE(ed->root->child, nullptr);
  // The character is the only child, so nothing may be linked after it.
  EXPECT_EQ(ed->root->child->next, nullptr);
  EXPECT_EQ(ed->cur_box, ed->root);
  EXPECT_EQ(ed->cur_item, ed->root->child);
}

TEST_F(CharInsert, AtTheStartOfABoxTheCharacterGoesFirst) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  // The caret has not been moved since the load, so this also checks that it starts in front of
  // the first character.
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'z'); }));
  EXPECT_EQ(ed->root->child->value, 'z');
  // The old first character must be the same node as before, pushed back and not copied.
  EXPECT_EQ(ed->root->child->next, a);
  EXPECT_EQ(ed->cur_item, ed->root->child);
}

TEST_F(CharInsert, SelectionOverTwoLinesIsReplaced) {
  load("\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  ceq* line1 = nth_child(ed->root, 0);
  ceq* line2 = nth_child(ed->root, 1);
  // The start item is the one before the selection, and the end item is the last one in it. Here
  // "b" and "c" are selected, while "a" and "d" stay.
  ed->select_range(line1, nth_child(line1, 0), line2, nth_child(line2, 0));
  const std::string before = text();
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'x'); }));
  EXPECT_EQ(ed->block_sel, 0);
  // The row is reached through the caret's box, since the two lines have become one and either old
  // pointer might be stale.
  ceq* line = ed->cur_box;
  ASSERT_NE(line, nullptr);
  std::string row;
  for (ceq* n = line->child; n; n = n->next) row += static_cast<char>(n->value);
  EXPECT_EQ(row, "axd");
  EXPECT_EQ(ed->cur_item, nth_child(line, 1));
  // Undo once more: the removed lines and the selection come back.
  ASSERT_TRUE(result->undo_insertion(*ed));
  ed->refresh_after_edit();
  EXPECT_EQ(text(), before);
  EXPECT_EQ(ed->block_sel, 1);
}

TEST_F(CharInsert, SelectionInsideOneRowIsReplaced) {
  load("\\B{\\C(abcd)}");
  // The selection starts after "a" and ends with "c", so "bc" is replaced and "a7d" remains.
  ed->select_range(ed->root, nth_child(ed->root, 0), ed->root, nth_child(ed->root, 2));
  ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, '7'); }));
  std::string row;
  for (ceq* n = ed->root->child; n; n = n->next) row += static_cast<char>(n->value);
  EXPECT_EQ(row, "a7d");
}

TEST_F(CharInsert, WholeEquationSelectedIsReplaced) {
  // The root is a single box in one case and a stack of two lines in the other; both must end as
  // one row holding just the "x".
  for (const char* content : {"\\B{\\C(ab)}", "\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}"}) {
    SCOPED_TRACE(content);
    load(content);
    ed->select_whole_equation();
    ASSERT_EQ(ed->block_sel, 1);
    ASSERT_TRUE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'x'); }));
    // The caret's box is used instead of the root, which need not be the row itself.
    ceq* box = ed->cur_box;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->child, nullptr);
    EXPECT_EQ(box->child->value, 'x');
    EXPECT_EQ(box->child->next, nullptr);
    EXPECT_EQ(ed->cur_item, box->child);
    result.reset();
  }
}

TEST_F(CharInsert, SelectionCoveringNothingIsDropped) {
  load("\\M(0,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  ceq* line1 = nth_child(ed->root, 0);
  ceq* line2 = nth_child(ed->root, 1);
  // The caret is put in the first line on purpose, so the checks can tell whether the insertion
  // follows it or the empty selection in the second line.
  ed->set_caret(line1, nth_child(line1, 1));
  ed->select_range(line2, nullptr, line2, nullptr);
  // The mark is cleared first, so finding it set afterwards shows that this insertion did it.
  ed->attributes_dirty = 0;
  ceqn_do_result r;
  ASSERT_TRUE(type_char(*ed, r, 'x'));
  EXPECT_EQ(ed->block_sel, 0);
  EXPECT_EQ(ed->cur_box, line2);
  // An empty selection with no item before it stands at the start of its box, so "x" comes before
  // "cd".
  EXPECT_EQ(line2->child->value, 'x');
  EXPECT_EQ(ed->cur_item, line2->child);
  EXPECT_EQ(ed->attributes_dirty, 1);
  auto* rec = dynamic_cast<cinfo_do_insert_char*>(r.record());
  ASSERT_NE(rec, nullptr);
  // Nothing was selected, so the record holds no removed content to bring back on undo.
  EXPECT_EQ(rec->replaced, nullptr);
}

TEST_F(CharInsert, FailedSelectionRemovalLeavesTheTreeAsItWas) {
  load("\\B{\\C(ab)}");
  // An end box that is missing: the removal fails.
  ed->select_range(ed->root, ed->root->child, nullptr, nullptr);
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'x'); }));
  // A failed insertion must leave the result empty, so that there is nothing to undo.
  EXPECT_EQ(result->kind, do_none);
  // A selection mode without any box to put the caret in.
  ed->select_range(nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(round_trip([&](ceqn_do_result& r) { return type_char(*ed, r, 'x'); }));
}

TEST_F(CharInsert, RefusedVariantsAndSymbolIds) {
  load("\\B{\\C(ab)}");
  // Variants 1, 4, 7 and -1 are refused whatever the code. The others are tried just outside their
  // range: 0x500 and 0x10000 are each one above a code that the next test accepts for the same
  // variant.
  const struct {
    int32_t variant;
    int32_t code;
  } cases[] = {{1, 'x'},    {4, 'x'},     {7, 'x'},     {-1, 'x'},   {2, -1},      {2, 716},
               {2, 100000}, {0, -1},      {0, 0x500},   {0, 0xFFFF}, {3, -5},      {3, 0x10000}};
  for (const auto& c : cases) {
    // The trace packs both numbers into one: variant 2 with code 716 shows as 2000716.
    SCOPED_TRACE(c.variant * 1000000 + c.code);
    EXPECT_FALSE(round_trip([&](ceqn_do_result& r) {
      return celem_char::insert_at_cursor(*ed, r, c.variant, c.code);
    }));
    EXPECT_EQ(result->kind, do_none);
  }
}

TEST_F(CharInsert, CodesAtTheLimitsSurviveASaveAndARead) {
  // Besides the ends of the ranges, the list has "{", which the native text also uses for its own
  // structure, and the pair 255 and 256, where a code stops fitting in one byte.
  const struct {
    int32_t variant;
    int32_t code;
  } cases[] = {{0, 0}, {0, 4}, {0, '{'}, {0, 255}, {0, 256}, {0, 0x4FF}, {3, 0}, {3, 0x8140}, {3, 0xFFFF}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant * 1000000 + c.code);
    load("\\B{\\C(ab)}");
    ed->set_caret(ed->root, ed->root->child);
    ceqn_do_result r;
    ASSERT_TRUE(celem_char::insert_at_cursor(*ed, r, c.variant, c.code));
    ed->refresh_after_edit();
    ceqn_editor copy;
    // The text is read into a second editor, so the checks see only what the saved form carries
    // and nothing of the original tree.
    ASSERT_TRUE(read_native_document(copy, text()));
    ceq* n = nth_child(copy.root, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->subtype, c.variant);
    EXPECT_EQ(n->value, c.code);
    ASSERT_NE(n->next, nullptr);
    // The "b" behind the new character shows that its code was read back to its exact end, without
    // swallowing or splitting what follows.
    EXPECT_EQ(n->next->value, 'b');
    EXPECT_EQ(n->next->next, nullptr);
  }
}

TEST_F(CharInsert, NoCaretBoxRefuses) {
  load("\\B{\\C(ab)}");
  // Without a box there is no row to insert into, and both ways of inserting must refuse instead
  // of following the null pointer.
  ed->cur_box = nullptr;
  ed->cur_item = nullptr;
  ceqn_do_result r;
  EXPECT_FALSE(type_char(*ed, r, 'x'));
  EXPECT_FALSE(celem_char::insert_styled(*ed, r, 'A', 33));
}

}  // namespace
