// Palette items that do more than one insertion, open a dialog, act on the
// item before the caret or answer without acting.
#include <gtest/gtest.h>

#include <string>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_char.h"
#include "editor/ceqn_do.h"
#include "editor/ceqn_do_result.h"
#include "editor/layout_check.h"
#include "editor/palette_action.h"
#include "elements/templates/ctempl_left.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_right.h"
#include "tests/palette/palette_fixture.h"

namespace {

using vq::platform::recording_notifier;
constexpr const char* k_not_supported = "This feature is not supported yet.";

class PaletteEdges : public PaletteTest {
 protected:
  // What the last palette command recorded.
  std::string last_record() {
    // The top step may belong to another action class, such as a backspace or a fence change. The
    // cast then gives null and the result is "(none)", so a test cannot mistake such a step for a
    // palette record.
    auto* a = dynamic_cast<palette_action*>(ed->actions().top());
    return a ? palette_test::describe(a->result()) : "(none)";
  }
  // Gives -1 when the top step is not a palette action.
  int32_t last_kind() {
    auto* a = dynamic_cast<palette_action*>(ed->actions().top());
    return a ? a->result().kind : -1;
  }
  size_t messages() { return notes->count(recording_notifier::kind::ok); }
  size_t beeps() { return notes->count(recording_notifier::kind::beep); }
};

// Any nonzero kind goes to insert_symbol. The item is an index within the group, and values such
// as -1 are passed on unchanged to test the range check.
struct dispatch_case {
  int kind;  // 0 template, 1 symbol
  int group;
  int item;
  bool message;  // "This feature is not supported yet."
};

// Both outcomes return false and leave the text and the undo stack alone; they differ in the
// message. In symbol group 0, items 25 and 27 are silent while 28 gives the message, so a silent
// case must not be folded into the range check.
TEST_F(PaletteEdges, IndicesOutsideAGroupGiveTheMessageSilentCasesGiveNothing) {
  const dispatch_case cases[] = {
      {0, 1, -1, true}, {0, 1, 8, true},   {0, 10, 20, true}, {0, 10, 26, true}, {0, 17, 1, true},
      {1, 0, 25, false}, {1, 0, 27, false}, {1, 0, 28, true}, {1, 1, 31, false}, {1, 1, 32, true},
      {1, 15, 26, false}, {1, 16, 27, false}, {1, 17, 28, true}, {1, 4, 36, true}, {0, 4, -1, true},
  };
  for (const dispatch_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.group << "/" << c.item);
    fresh("\\B{\\C(x)}");
    notes->clear();
    const std::string before = text();
    EXPECT_FALSE(c.kind ? ed->insert_symbol(c.group, c.item) : ed->insert_template(c.group, c.item));
    EXPECT_EQ(text(), before);
    // This has to be an ASSERT: the next line reads entry 0, which would not exist if no message
    // had been recorded.
    ASSERT_EQ(messages(), c.message ? 1u : 0u);
    if (c.message) EXPECT_EQ(notes->entries()[0].text, k_not_supported);
    EXPECT_FALSE(ed->actions().can_undo());
  }
}

// A filled-in answer is queued, so the unchanged text shows that the choice is not turned into an
// insertion, rather than that the dialog was cancelled.
TEST_F(PaletteEdges, OverbarItem27OnlyOpensItsDialog) {
  fresh("\\B{\\C(x)}");
  const std::string before = text();
  dialogs->horizontal_answers.push_back(horizontal_fence_choice{15, 16, true});
  EXPECT_FALSE(ed->insert_template(10, 27));
  EXPECT_EQ(dialogs->horizontal_opened, 1);
  EXPECT_FALSE(dialogs->last_change_mode);
  EXPECT_EQ(messages(), 0u);
  EXPECT_EQ(text(), before);
  EXPECT_FALSE(ed->actions().can_undo());
}

// The style depends on the item as well as the group: group 15 is checked at item 25, while items
// 0 to 2 of group 10 share style 10. The box starts empty, so cur_item after the insertion is the
// new symbol.
TEST_F(PaletteEdges, SymbolStylesFollowTheirGroup) {
  struct {
    int group, item, style;
  } cases[] = {{0, 0, 4}, {1, 0, 3}, {10, 0, 10}, {10, 1, 10}, {10, 2, 10}, {2, 0, 0}, {15, 25, 33}};
  for (const auto& c : cases) {
    fresh("\\B{}");
    ASSERT_TRUE(ed->insert_symbol(c.group, c.item));
    EXPECT_EQ(ed->cur_item->style, c.style) << c.group << "/" << c.item;
  }
}

TEST_F(PaletteEdges, AccentItemsActOnTheItemBeforeTheCaret) {
  // After a letter: an accent on it.
  fresh("\\B{\\C(a)}");
  // No caret is placed first: fresh leaves it after the last item, which is the one the accent
  // goes to.
  ASSERT_TRUE(ed->insert_template(3, 3));
  EXPECT_EQ(last_kind(), do_append_accent);
  EXPECT_EQ(last_record(), "a2.2");
  // After a fraction: the fraction goes into an upper-accent template, caret after it.
  fresh("\\B{\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}}");
  ASSERT_TRUE(ed->insert_template(3, 3));
  EXPECT_EQ(last_kind(), do_insert_template);
  EXPECT_EQ(ed->root->child->subtype, 49);
  EXPECT_EQ(ed->cur_item, ed->root->child);
  // The description runs from the outer template inwards. c49 and c50 are the character codes of 1
  // and 2, so the fraction keeps its content inside the T49 wrapper, and the accent a2.2 comes
  // last as a child of that wrapper.
  EXPECT_EQ(palette_test::describe(ed->root), "T49 T6 c49 c50 g23 a2.2");
  // At the start of a line, with a selection, or after an element: a beep.
  for (const char* content : {"\\B{}", "\\B{\\SP(3)}"}) {
    fresh(content);
    notes->clear();
    EXPECT_FALSE(ed->insert_template(3, 3));
    EXPECT_EQ(beeps(), 1u);
  }
  fresh("\\B{\\C(ab)}");
  // The range runs from the start of the box to just after a. A letter is there to take an accent,
  // so the beep comes from the selection.
  ed->select_range(ed->root, nullptr, ed->root, ed->root->child);
  notes->clear();
  EXPECT_FALSE(ed->insert_template(3, 9));
  EXPECT_EQ(beeps(), 1u);
  // Negation strokes go on characters only.
  fresh("\\B{\\T(6){\\B{}\\B{}\\V(23)}}");
  notes->clear();
  EXPECT_FALSE(ed->insert_template(4, 2));
  EXPECT_EQ(beeps(), 1u);
  EXPECT_FALSE(ed->actions().can_undo());
}

// The three nested accents hang on one letter. A single palette item clears the whole chain, and
// one undo must bring back all three, in the same nesting, for the text to match.
TEST_F(PaletteEdges, AccentItemZeroRemovesEveryAccentInOneStep) {
  fresh("\\B{\\A(1,5){\\A(2,2){\\A(4,0){\\C(x)}}}}");
  const std::string before = text();
  auto* ci = dynamic_cast<cinfo_char*>(ed->cur_item->info);
  ASSERT_NE(ci, nullptr);
  ASSERT_NE(ci->accents, nullptr);
  ASSERT_TRUE(ed->insert_template(3, 0));
  EXPECT_EQ(last_kind(), do_delete_accent);
  // ci was read before the command, so this also relies on the letter keeping its cinfo_char;
  // removing accents edits that object in place.
  EXPECT_EQ(ci->accents, nullptr);
  const std::string after = text();
  EXPECT_EQ(after.find("\\A"), std::string::npos);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
  // Nothing left to remove: false, no beep, nothing recorded.
  notes->clear();
  EXPECT_FALSE(ed->insert_template(3, 0));
  EXPECT_EQ(beeps(), 0u);
  // The count stays 1, the redone removal. A second entry would mean that a command without effect
  // had been recorded.
  EXPECT_EQ(ed->actions().undo_count(), 1);
}

// Item 0 has a second path for a fraction wrapped in template 49. There is no character accent to
// delete, so the wrapper itself is taken away and the fraction returns to the root, which makes
// the text equal to the one before wrapping.
TEST_F(PaletteEdges, AccentItemZeroUnwrapsAnAccentTemplateAsItsOwnStep) {
  fresh("\\B{\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(23)}}");
  const std::string before = text();
  ASSERT_TRUE(ed->insert_template(3, 3));
  ASSERT_EQ(ed->root->child->subtype, 49);
  ASSERT_TRUE(ed->insert_template(3, 0));
  // Backspace's own step, not a palette step.
  EXPECT_EQ(ed->actions().undo_count(), 2);
  EXPECT_EQ(ed->actions().top()->kind, action_kind_backdelete);
  EXPECT_EQ(text(), before);
}

// Without Shift, item 4 records its sign as I0x1. With Shift held, item 39 records a glyph, marked
// by g, in the same T32 template. Only the first five characters are compared, so the glyph's code
// is left open. Shift has to be set before the insertion, since the command reads the key state as
// it runs.
TEST_F(PaletteEdges, IntegralSignsStretchWhileShiftIsDown) {
  fresh("\\B{}");
  ASSERT_TRUE(ed->insert_template(6, 4));
  EXPECT_EQ(last_record(), "T32 I0x1");
  keys->set_down(vq::platform::modifier_key::shift, true);
  fresh("\\B{}");
  ASSERT_TRUE(ed->insert_template(6, 39));
  const std::string d = last_record();
  EXPECT_EQ(d.substr(0, 5), "T32 g") << d;
}

// The caret ends in the root box with the script as its current item, so further typing continues
// on the base line instead of inside the script.
TEST_F(PaletteEdges, PowerItemsLeaveTheCaretAfterTheScript) {
  fresh("\\B{\\C(x)}");
  ceq* x = ed->root->child;
  ASSERT_TRUE(ed->insert_template(2, 8));
  ceq* script = x->next;
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(ed->cur_box, ed->root);
  EXPECT_EQ(ed->cur_item, script);
  EXPECT_EQ(palette_test::describe(script), "T17 s291 c49");
  // The digits sit one script level below the base, in the number style.
  ceq* one = last_sibling(script->child->child);
  EXPECT_EQ(one->level, 1);
  EXPECT_EQ(one->style, 6);
}

// Codes 97 and 98 are a and b, and 50 is the digit 2: all three end up in one T17 template.
// Wrapping and adding the digit form a single step, so one undo restores both the letters and the
// selection.
TEST_F(PaletteEdges, PowerItemKeepsAWrappedSelectionAndUndoBringsItBack) {
  fresh("\\B{\\C(ab)}");
  const std::string before = text();
  ed->select_range(ed->root, nullptr, ed->root, last_sibling(ed->root->child));
  ASSERT_TRUE(ed->insert_template(2, 6));
  // The wrapped letters stay in the script, the digit after them.
  EXPECT_EQ(palette_test::describe(ed->root), "T17 c97 c98 c50");
  const std::string after = text();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  EXPECT_TRUE(ed->block_sel);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
}

// The radicand is the template's first child and the index its second. The digit 4 (c52) goes into
// the index, while the null cur_item in the first child means the caret waits at the start of the
// radicand.
TEST_F(PaletteEdges, RootItemPutsTheIndexDigitAndKeepsTheCaretInTheRadicand) {
  fresh("\\B{}");
  ASSERT_TRUE(ed->insert_template(5, 3));
  ceq* root_node = ed->root->child;
  EXPECT_EQ(palette_test::describe(root_node->child->next), "c52");
  EXPECT_EQ(ed->cur_box, root_node->child);
  EXPECT_EQ(ed->cur_item, nullptr);
}

TEST_F(PaletteEdges, FenceDialogItem) {
  // Inserted with the height steps stored in the template.
  fresh("\\B{}");
  // The first two values are the left and right fence codes, the third is the height steps and the
  // last asks to change the current fence. Here 7, 8 and 2 come back as g7, g8 and align_value 2.
  dialogs->fence_answers.push_back(fence_type_choice{7, 8, 2, false});
  ASSERT_TRUE(ed->insert_template(0, 23));
  EXPECT_FALSE(dialogs->last_change_mode);
  EXPECT_EQ(last_record(), "T0 g7 g8");
  auto* info = dynamic_cast<cinfo_align*>(ed->root->child->info);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->align_value, 2);
  // One side only.
  fresh("\\B{}");
  // A code of -1 leaves that side out, and the template changes from T0 to the one-sided T2 with
  // g10 alone.
  dialogs->fence_answers.push_back(fence_type_choice{-1, 10, 0, false});
  ASSERT_TRUE(ed->insert_template(0, 23));
  EXPECT_EQ(last_record(), "T2 g10");
  // No fence on either side, a code outside the glyph table, Cancel: nothing.
  for (auto answer : {std::optional<fence_type_choice>(fence_type_choice{-1, -1, 0, false}),
                      std::optional<fence_type_choice>(fence_type_choice{3, 99, 0, false}),
                      std::optional<fence_type_choice>()}) {
    fresh("\\B{}");
    const std::string before = text();
    dialogs->fence_answers.push_back(answer);
    EXPECT_FALSE(ed->insert_template(0, 23));
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(ed->actions().can_undo());
  }
}

// insert_template returns false here even though the equation changes, because nothing is
// inserted. The effect shows in the undo count instead: 2, the insertion plus the change. One undo
// takes back the change alone and leaves the fence as inserted, g3 g4.
TEST_F(PaletteEdges, DialogsChangeTheCurrentFenceOrFrameAsTheirOwnStep) {
  // Caret inside a fence: "Change the current Fence" changes it, no template is inserted.
  fresh("\\B{}");
  ASSERT_TRUE(ed->insert_template(0, 0));  // ( ) with the caret inside
  dialogs->fence_answers.push_back(fence_type_choice{5, 6, 0, true});
  EXPECT_FALSE(ed->insert_template(0, 23));
  EXPECT_EQ(palette_test::describe(ed->root), "T0 g5 g6");
  ASSERT_EQ(ed->actions().undo_count(), 2);
  EXPECT_EQ(ed->actions().top()->kind, action_kind_change_fence_type);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(palette_test::describe(ed->root), "T0 g3 g4");
  // Inside a frame: "Change the current Frame" restyles it.
  fresh("\\B{}");
  ASSERT_TRUE(ed->insert_template(14, 3));  // style 2
  dialogs->frame_answers.push_back(frame_type_choice{7, true});
  EXPECT_FALSE(ed->insert_template(14, 9));
  // The number after the dot is the frame style, so 7 from the dialog replaces the inserted style
  // 2 and no second T57 appears.
  EXPECT_EQ(palette_test::describe(ed->root), "T57 g38.7");
  ASSERT_EQ(ed->actions().undo_count(), 2);
  EXPECT_EQ(ed->actions().top()->kind, action_kind_change_frame_type);
  // Without a frame at the caret the check box is ignored: a new frame goes in.
  fresh("\\B{}");
  dialogs->frame_answers.push_back(frame_type_choice{7, true});
  ASSERT_TRUE(ed->insert_template(14, 9));
  EXPECT_EQ(palette_test::describe(ed->root), "T57 g38.7");
}

// The insert functions are called directly, without the palette dispatch, so they must check the
// codes themselves. They refuse with a beep and leave the result at do_none, for a pair with one
// bad code (3, 99) as well as for a single -1 or 1000.
TEST_F(PaletteEdges, FenceInsertionsRefuseCodesOutsideTheGlyphTable) {
  fresh("\\B{}");
  const std::string before = text();
  ceqn_do_result r;
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one braced list.
  for (auto insert : {+[](ceqn_editor& e, ceqn_do_result& res) { return ctempl_left_right::insert_at_cursor(e, res, 3, 99); },
                      +[](ceqn_editor& e, ceqn_do_result& res) { return ctempl_left::insert_at_cursor(e, res, -1); },
                      +[](ceqn_editor& e, ceqn_do_result& res) { return ctempl_right::insert_at_cursor(e, res, 1000); }}) {
    notes->clear();
    EXPECT_FALSE(insert(*ed, r));
    EXPECT_EQ(beeps(), 1u);
    EXPECT_EQ(r.kind, do_none);
    EXPECT_EQ(text(), before);
  }
}

TEST_F(PaletteEdges, DottedMatrixShowsTheUsualPatternAndUndoesAsOne) {
  fresh("\\B{}");
  ASSERT_TRUE(ed->insert_template(13, 14));
  ceq* m = ed->root->child;
  // The matrix's children are columns, so the first index is the column. Read by rows, the middle
  // row is s517 s162 s517, the rows above and below have s130 in the middle, and the corners stay
  // empty.
  const char* expected[3][3] = {{"", "s517", ""}, {"s130", "s162", "s130"}, {"", "s517", ""}};  // [column][row]
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      ceq* cell = nth_child(nth_child(m, c), r);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(palette_test::describe(cell->child), expected[c][r]) << c << "," << r;
    }
  }
  // One undo has to remove the matrix together with its five symbols.
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->root->child, nullptr);
}

TEST_F(PaletteEdges, MatrixDialogItemsInsertTheChosenGrid) {
  fresh("\\B{}");
  matrix_dialog_settings s;
  s.columns = 2;
  s.rows = 3;
  dialogs->matrix_answers.push_back(s);
  ASSERT_TRUE(ed->insert_template(13, 11));
  // The dialog is offered 4 by 4, whatever answer is queued. The grid then follows the answer, and
  // the record gives columns before rows: 2x3.
  EXPECT_EQ(dialogs->last_columns, 4);
  EXPECT_EQ(dialogs->last_rows, 4);
  EXPECT_EQ(last_record(), "T47:2x3");
}

// With no frame at the caret the dialog is given style 10 and told that none exists. After the
// first insertion it is given 3, the style just inserted. Both answers have the change flag off,
// so the second one inserts another frame inside the first.
TEST_F(PaletteEdges, FrameDialogOpensOnTheFrameAtTheCaret) {
  fresh("\\B{}");
  dialogs->frame_answers.push_back(frame_type_choice{3, false});
  ASSERT_TRUE(ed->insert_template(14, 9));
  EXPECT_EQ(dialogs->last_box_style, 10);
  EXPECT_FALSE(dialogs->last_frame_exists);
  EXPECT_EQ(last_record(), "T57 g38.3");
  // The caret is now inside that frame.
  dialogs->frame_answers.push_back(frame_type_choice{5, false});
  ASSERT_TRUE(ed->insert_template(14, 9));
  EXPECT_EQ(dialogs->last_box_style, 3);
  EXPECT_TRUE(dialogs->last_frame_exists);
  EXPECT_EQ(last_record(), "T57 g38.5");
}

TEST_F(PaletteEdges, SpacedHyphenIsOneStepThatGivesTheSelectionBack) {
  fresh("\\B{\\C(abc)}");
  const std::string before = text();
  ceq* a = ed->root->child;
  // A selection edge is a box and the item before it, so a range from a to a->next covers just b.
  ed->select_range(ed->root, a, ed->root, a->next);  // "b"
  ASSERT_TRUE(ed->insert_template(15, 35));
  // The hyphen (c45) stands between two equal k items, and b is gone. Replacing b and inserting
  // three items must count as one step, so that one undo gives abc back.
  EXPECT_EQ(palette_test::describe(ed->root), "c97 k16.0.0 c45 k16.0.0 c99");
  const std::string after = text();
  EXPECT_EQ(ed->actions().undo_count(), 1);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
}

// The page is answered with true, yet the command returns false and leaves nothing to undo.
// Callers cannot read that false as a cancelled page.
TEST_F(PaletteEdges, DefineShapeItemOpensThePageAndRecordsNothing) {
  fresh("\\B{}");
  dialogs->shape_answers.push_back(true);
  EXPECT_FALSE(ed->insert_template(15, 41));
  EXPECT_EQ(dialogs->shape_opened, 1);
  EXPECT_FALSE(ed->actions().can_undo());
}

// The symbol s437 and its stroke a4.17 are two changes to the tree. They have to be joined in one
// step: were they separate, the first undo would leave the bare symbol behind.
TEST_F(PaletteEdges, NegatedSubsetIsOneUndoStep) {
  fresh("\\B{\\C(x)}");
  const std::string before = text();
  ASSERT_TRUE(ed->insert_symbol(4, 34));
  EXPECT_EQ(palette_test::describe(ed->cur_item), "s437 a4.17");
  EXPECT_EQ(ed->actions().undo_count(), 1);
  const std::string after = text();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  EXPECT_FALSE(ed->actions().can_undo());
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
}

// The selected letters are part of what undo restores, along with block_sel, so the user gets back
// the state from before the command. Redo must then work from that restored selection and give the
// same text again.
TEST_F(PaletteEdges, TemplateOverASelectionUndoesToTheSelection) {
  fresh("\\B{\\C(ab)}");
  const std::string before = text();
  ed->select_range(ed->root, nullptr, ed->root, last_sibling(ed->root->child));
  ASSERT_TRUE(ed->insert_template(1, 0));
  const std::string after = text();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  EXPECT_TRUE(ed->block_sel);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
}

TEST_F(PaletteEdges, ObjectSelectionRefusesPaletteItems) {
  fresh("\\B{\\T(6){\\B{}\\B{}\\V(23)}}");
  // The fraction's children are its two slots and then the bar, so the last sibling of the first
  // slot is the bar.
  ceq* bar = last_sibling(ed->root->child->child);
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  // The caret item is now the bar, which is not a child of the root box given with it. The range
  // must be set first, so that the caret is moved while the selection exists; the ASSERT below
  // confirms that the editor sees an object selection before the refusals are tested.
  ed->set_caret(ed->root, bar);
  ASSERT_TRUE(ed->is_object_selection());
  const std::string before = text();
  EXPECT_FALSE(ed->insert_template(1, 0));
  EXPECT_FALSE(ed->insert_symbol(0, 0));
  EXPECT_EQ(text(), before);
}

}  // namespace
