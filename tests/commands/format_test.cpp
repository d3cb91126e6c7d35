// Formatting commands on the selection: the attributes before and after,
// undo and redo, the uniformity mask, and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"
#include "editor/ceqn_editor.h"
#include "editor/ceqn_style_sheet.h"
#include "editor/selection_format_action.h"
#include "tests/commands/command_fixture.h"

namespace {

using Format = CommandTest;

// A null start item means before the first child and a null end item means through the last, so
// the two together cover the whole box.
void select_all_of(ceqn_editor& ed, ceq* box) {
  ed.select_range(box, nullptr, box, nullptr);
}

// One row of the table: the command has to succeed and change the content, and check then runs on
// each child of the root.
struct format_case {
  const char* name;
  std::function<bool(ceqn_editor&)> command;
  std::function<void(const ceq*)> check;
};

TEST_F(Format, EachSelectionFormatChangesEveryNodeAndUndoes) {
  // Each check looks at the value and at its flag, because a format given to a node has to set
  // both.
  const format_case cases[] = {
      {"size level", [](ceqn_editor& e) { return e.apply_size(1); },
       [](const ceq* n) {
         EXPECT_EQ(n->level, 1);
         EXPECT_NE(n->flags & ceq_flag_level, 0u);
       }},
      {"style", [](ceqn_editor& e) { return e.apply_style(5); },
       [](const ceq* n) {
         EXPECT_EQ(n->style, 5);
         EXPECT_NE(n->flags & ceq_flag_style, 0u);
       }},
      {"bold", [](ceqn_editor& e) { return e.apply_face(1, true); },
       [](const ceq* n) {
         // Bit 1 of face_flags is bold. Masking it out leaves the other face bits out of the
         // comparison.
         EXPECT_EQ(n->font.face_flags & 1, 1);
         EXPECT_NE(n->flags & ceq_flag_face_flags, 0u);
       }},
      {"colour", [](ceqn_editor& e) { return e.set_colour(2); },
       [](const ceq* n) {
         EXPECT_EQ(n->color, 2);
         EXPECT_NE(n->flags & ceq_flag_color, 0u);
       }},
      {"font name", [](ceqn_editor& e) { return e.apply_font("Arial", true, 0, false, 0, false, true, false); },
       [](const ceq* n) {
         EXPECT_TRUE(n->font.face == "Arial");
         EXPECT_NE(n->flags & ceq_flag_face, 0u);
       }},
      {"font size", [](ceqn_editor& e) { return e.apply_font("", false, 0, false, 20.0f, true, true, false); },
       [](const ceq* n) {
         EXPECT_EQ(n->font.size, 20.0f);
         EXPECT_NE(n->flags & ceq_flag_size, 0u);
       }},
  };
  for (const format_case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh load for each case keeps the format of the previous one from carrying over.
    load("\\B{\\C(ab)}");
    const std::string before = content();
    select_all_of(*ed, ed->root);
    ASSERT_TRUE(c.command(*ed));
    for (ceq* n = ed->root->child; n; n = n->next) c.check(n);
    const std::string after = content();
    // Catches a command that returns true without changing anything, for which the undo and redo
    // comparisons would pass for nothing.
    EXPECT_NE(after, before);
    ASSERT_TRUE(ed->undo());
    EXPECT_EQ(content(), before);
    // Undo brings back the selection as well as the content.
    EXPECT_EQ(ed->block_sel, 1);
    ASSERT_TRUE(ed->redo());
    EXPECT_EQ(content(), after);
  }
}

TEST_F(Format, RelativeSizeAddsToEachCharactersOwnSize) {
  load("\\B{\\C(ab)}");
  ceq* a = ed->root->child;
  ceq* b = a->next;
  a->font.size = 10.0f;
  b->font.size = 12.0f;
  a->flags |= ceq_flag_size;
  b->flags |= ceq_flag_size;
  select_all_of(*ed, ed->root);
  // The last argument makes the size relative: 1 is added to each character's own size, 10 to 11
  // and 12 to 13, instead of giving both the same size.
  ASSERT_TRUE(ed->apply_font("", false, 0, false, 1.0f, true, true, true));
  EXPECT_EQ(a->font.size, 11.0f);
  EXPECT_EQ(b->font.size, 13.0f);
}

TEST_F(Format, DoubleStruckStylesLettersOnly) {
  load("\\B{\\C(a1)}");
  select_all_of(*ed, ed->root);
  // The command succeeds on a mixed selection as soon as the letter takes the style. The digit is
  // passed over, with neither the style nor its flag set.
  ASSERT_TRUE(ed->apply_style(33));
  EXPECT_EQ(ed->root->child->style, 33);
  EXPECT_NE(ed->root->child->next->style, 33);
  EXPECT_EQ(ed->root->child->next->flags & ceq_flag_style, 0u);
}

TEST_F(Format, BoldOnAnIntegralSignTakesOnlyTheBoldBit) {
  load("\\B{\\I(1,1)}");
  ceq* sign = ed->root->child;
  ASSERT_EQ(sign->kind, ceq_kind_integral);
  select_all_of(*ed, ed->root);
  // Returns true although the sign does not change, so the return value alone does not tell
  // whether a face bit was taken.
  ASSERT_TRUE(ed->apply_face(2, true));  // italic: ignored
  EXPECT_EQ(sign->font.face_flags, 0);
  // 3 is bold (1) and italic (2) together. The sign keeps only the 1.
  ASSERT_TRUE(ed->apply_face(3, true));
  EXPECT_EQ(sign->font.face_flags, 1);
}

TEST_F(Format, WithoutASelectionSomeCommandsTellTheUser) {
  load("\\B{\\C(ab)}");
  EXPECT_FALSE(ed->apply_face(1, true));
  ASSERT_EQ(notes->entries().size(), 1u);
  EXPECT_EQ(notes->entries()[0].text, k_select_first_message);
  EXPECT_FALSE(ed->apply_font("Arial", true, 0, false, 0, false, true, false));
  EXPECT_FALSE(ed->set_colour(2));
  // The count is still 1 after two more refusals, so the single message is the one from
  // apply_face.
  EXPECT_EQ(notes->entries().size(), 1u);  // the Font dialog and colour fail silently
  EXPECT_FALSE(ed->actions().can_undo());
}

TEST_F(Format, UniformityMaskFollowsTheSelection) {
  load("\\B{\\C(ab)\\T(6){\\B{\\C(1)}\\B{\\C(2)}\\V(3)}}");
  ed->set_caret(ed->root, ed->root->child);
  ed->attributes_dirty = 1;
  ed->update_current_attributes();
  // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, all seven bits set. The checks below test the bits 32, 1
  // and 64 one at a time.
  EXPECT_EQ(ed->cur_uniform, 127u);  // no multi-line box or matrix around the caret
  ed->select_range(ed->root, nullptr, ed->root, ed->root->child->next);
  ed->attributes_dirty = 1;
  ed->update_current_attributes();
  EXPECT_NE(ed->cur_uniform & 32u, 0u);  // both letters share their face
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  ed->update_current_attributes();
  // One node that is no character is enough to clear this bit, though the two letters still agree,
  // while bits 1 and 64 stay set.
  EXPECT_EQ(ed->cur_uniform & 32u, 0u);  // the fraction is no character
  EXPECT_NE(ed->cur_uniform & 1u, 0u);
  EXPECT_NE(ed->cur_uniform & 64u, 0u);
}

TEST_F(Format, AlignmentAtTheCaretChangesTheMatrixAndItsColumns) {
  // The columns align left and right of their own; undo gives each its own back.
  load("\\B{\\T(47,2,2,0,0){\\R(0,0){\\B{\\C(a)}\\B{\\C(c)}}\\R(2,0){\\B{\\C(b)}\\B{\\C(d)}}}}");
  const std::string before = content();
  // Three levels down from the root: the matrix, its first column, then the first cell of that
  // column.
  ceq* cell = ed->root->child->child->child;
  ed->set_caret(cell, cell->child);
  ASSERT_TRUE(ed->apply_align(3, 4, 1));
  const std::string after = content();
  // The same two values appear in opposite order: 1,4 at the end of the matrix header and 4,1 in
  // the column.
  EXPECT_NE(after.find("\\T(47,2,2,1,4)"), std::string::npos) << after;
  EXPECT_NE(after.find("\\R(4,1)"), std::string::npos);
  // Matrix and columns change in one step, so a single undo has to restore the header as well as
  // the differing columns (0,0) and (2,0).
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(content(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), after);
  // A line with nothing around it has no alignment values.
  load("\\B{\\C(ab)}");
  EXPECT_FALSE(ed->apply_align(1, 2, 0));
}

TEST_F(Format, BackgroundColourSetsTheBoxFlagOnlyForRealColours) {
  load("\\B{\\C(ab)}");
  ASSERT_TRUE(ed->set_background_colour(2, ed->root));
  EXPECT_NE(ed->root->flags & ceq_flag_frame_color, 0u);
  EXPECT_EQ(ed->root->frame_color, 2);
  ASSERT_TRUE(ed->set_background_colour(1, ed->root));
  // Colour 1 clears the flag that colour 2 had set, so the flag tells whether the box has a
  // background of its own.
  EXPECT_EQ(ed->root->flags & ceq_flag_frame_color, 0u);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->root->frame_color, 2);
  // With a null box the colour goes to the editor's own background_color instead of a box's
  // frame_color.
  ASSERT_TRUE(ed->set_background_colour(3, nullptr));
  EXPECT_EQ(ed->background_color, 3);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(ed->background_color, 0);
}

TEST_F(Format, LineSpacingUnchangedRecordsNothing) {
  load("\\B{\\C(ab)}");
  ASSERT_TRUE(ed->apply_line_spacing(2, 3.0f, 1, 50.0f));
  // Read again after the undo below, so the test relies on the step changing this info in place
  // rather than replacing it.
  auto* info = static_cast<cinfo_box*>(ed->root->info);
  EXPECT_EQ(info->line_spacing_1, cunit(2, 3.0f));
  // The same values a second time are refused and add no step, so one undo is enough to get back
  // to the initial spacing.
  EXPECT_FALSE(ed->apply_line_spacing(2, 3.0f, 1, 50.0f));
  EXPECT_EQ(ed->actions().undo_count(), 1);
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(info->line_spacing_1, cunit(cunit::points, 0.0f));
}

// Copies the editor's fixed arrays into the sheet's vectors, which gives each the exact length the
// editor has. The rows of gap_table go end to end, so gaps[5] is gap_table[0][5].
ceqn_style_sheet sheet_of(const ceqn_editor& ed) {
  ceqn_style_sheet s;
  s.sizes.assign(std::begin(ed.sizes), std::end(ed.sizes));
  s.styles.assign(std::begin(ed.styles), std::end(ed.styles));
  s.spacings.assign(std::begin(ed.spacings), std::end(ed.spacings));
  for (const auto& row : ed.gap_table) s.gaps.insert(s.gaps.end(), std::begin(row), std::end(row));
  return s;
}

TEST_F(Format, StyleSheetIsInstalledWholeOrNotAtAll) {
  load("\\B{\\C(ab)}");
  const std::string before = text();
  ceqn_style_sheet sheet = sheet_of(*ed);
  sheet.sizes[0] = cunit(cunit::points, 18.0f);
  sheet.styles[2] = ceqn_style("Arial", 1);
  sheet.gaps[5] = 3;
  // A malformed entry late in the sheet: nothing may be installed.
  ceqn_style_sheet broken = sheet;
  broken.spacings[140].unit = 42;
  EXPECT_FALSE(ed->define_style_sheet(broken));
  // Starting over from the good sheet removes the bad unit, so the missing last spacing is the
  // only thing wrong this time.
  broken = sheet;
  broken.spacings.pop_back();
  EXPECT_FALSE(ed->define_style_sheet(broken));
  EXPECT_EQ(text(), before);
  // A refused sheet leaves neither a change nor an undo step behind.
  EXPECT_FALSE(ed->actions().can_undo());
  ASSERT_TRUE(ed->define_style_sheet(sheet));
  EXPECT_EQ(ed->sizes[0], cunit(cunit::points, 18.0f));
  EXPECT_TRUE(ed->styles[2].name == "Arial");
  EXPECT_EQ(ed->gap_table[0][5], 3);
  const std::string after = text();
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(text(), after);
}

}  // namespace
