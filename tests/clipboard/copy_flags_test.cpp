// Copy and the Copy As commands: the flag word each hands to the clipboard
// writer for every option and flavour, what they refuse, and the headless
// writer.
#include <gtest/gtest.h>

#include <string>

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/services/import_export_options.h"
#include "platform/clipboard/clipboard_formats.h"
#include "tests/clipboard/clipboard_fixture.h"

namespace {

namespace fmt = vq::platform::clipboard_format;

// Runs copy and cut against either the recording writer, which shows the flag word and native text
// of each call, or the default writer, whose result is read from the in-memory clipboard. Tests
// that inspect flags must call record_writes first, because the fixture does not install the
// recorder itself. Loading, selecting and then copying is the usual order, as a copy without a
// selection is refused.
class CopyTest : public ClipboardTest {};

TEST_F(CopyTest, CopyFlagsFollowEveryOptionCombination) {
  recording_writer* w = record_writes();
  load("\\B{\\C(ab)}");
  // Text format by "ClipboardTextIdx"; 0, 6 and 8 add none.
  const uint32_t text_bits[] = {0, 0x400000, 0x40000, 0x20000, 0x10000, 0x80000, 0, 0x800000, 0};
  // The value 2 is there to show that a non-zero setting other than 1 counts as off. Together the
  // loops make 3 * 2 * 2 * 2 * 9 = 216 copies.
  for (int ole : {0, 1, 2}) {
    for (int wmf : {0, 1}) {
      for (int bitmap : {0, 1}) {
        for (int text : {0, 1}) {
          for (int idx = 0; idx <= 8; ++idx) {
            profile->write_int("ImpExpOptions", "ClipboardOLE", ole);
            profile->write_int("ImpExpOptions", "ClipboardWMF", wmf);
            profile->write_int("ImpExpOptions", "ClipboardBITMAP", bitmap);
            profile->write_int("ImpExpOptions", "ClipboardText", text);
            profile->write_int("ImpExpOptions", "ClipboardTextIdx", idx);
            // The options are not reread on each copy, so the values just written to the profile
            // count only after this reload.
            reload_import_export_options();
            select_all_of_root();
            ASSERT_TRUE(ed->copy_to_clipboard());
            // A switch is on only when it holds exactly 1.
            const uint32_t expected = 0xF0 | (ole == 1 ? 0xFu : 0) | (wmf ? 0xF00u : 0) |
                                      (bitmap ? 0x3000u : 0) | (text ? text_bits[idx] : 0);
            // For example, ole 1, wmf 0, bitmap 1, text 1 and idx 2 give 0xF0 | 0xF | 0x3000 |
            // 0x40000 = 0x430FF. With ole 2 the low 0xF drops out and the word is 0x430F0.
            EXPECT_EQ(w->flags.back(), expected) << ole << wmf << bitmap << text << idx;
          }
        }
      }
    }
  }
}

TEST_F(CopyTest, CopyDefaultsPlaceObjectNativeMetafileAndPictures) {
  recording_writer* w = record_writes();
  load("\\B{\\C(ab)}");
  select_all_of_root();
  ASSERT_TRUE(ed->copy_to_clipboard());
  // This is 0xF | 0xF0 | 0xF00 | 0x3000, so with nothing in the profile the three picture and
  // object switches are on and no text format bit is set.
  EXPECT_EQ(w->flags.back(), 0x3FFFu);
  EXPECT_NE(w->texts.back().find("\\CONTENT"), std::string::npos);
  EXPECT_NE(w->texts.back().find("\\C(ab)"), std::string::npos);
}

TEST_F(CopyTest, CopyAsFlagWords) {
  recording_writer* w = record_writes();
  load("\\B{\\C(ab)}");
  struct row {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*run)(ceqn_editor&);
    uint32_t flags;
  };
  // Each word keeps the 0xF0 that an ordinary copy also carries and adds its own format bits,
  // whatever the stored options say. Google Docs is the Plain TeX word plus 0x200000, and Edmodo
  // is the Zoho word plus the same bit. Flavours 3 and -1 have no word of their own and give the
  // one of flavour 0.
  const row rows[] = {
      {"MathML", [](ceqn_editor& e) { return e.copy_as_mathml(); }, 0x4000F0},
      {"AMS LaTeX", [](ceqn_editor& e) { return e.copy_as_latex(1); }, 0x400F0},
      {"LaTeX", [](ceqn_editor& e) { return e.copy_as_latex(0); }, 0x200F0},
      {"Plain TeX", [](ceqn_editor& e) { return e.copy_as_tex(0); }, 0x100F0},
      {"MediaWiki", [](ceqn_editor& e) { return e.copy_as_latex(2); }, 0x800F0},
      {"AsciiMath", [](ceqn_editor& e) { return e.copy_as_asciimath(); }, 0x10000F0},
      {"Speech", [](ceqn_editor& e) { return e.copy_as_speech(); }, 0x20000F0},
      {"Google Docs", [](ceqn_editor& e) { return e.copy_as_tex(1); }, 0x2100F0},
      {"Zoho", [](ceqn_editor& e) { return e.copy_as_latex(4); }, 0x1000F0},
      {"Wolfram Alpha", [](ceqn_editor& e) { return e.copy_as_wolfram_alpha(); }, 0x40000F0},
      {"Edmodo", [](ceqn_editor& e) { return e.copy_as_latex(8); }, 0x3000F0},
      {"flavour 3", [](ceqn_editor& e) { return e.copy_as_latex(3); }, 0x200F0},
      {"flavour -1", [](ceqn_editor& e) { return e.copy_as_latex(-1); }, 0x200F0},
  };
  for (const row& r : rows) {
    select_all_of_root();
    const std::string before = text();
    ASSERT_TRUE(r.run(*ed)) << r.name;
    EXPECT_EQ(w->flags.back(), r.flags) << r.name;
    // Copying must leave the equation and its selection as they were, for every row of the table.
    EXPECT_EQ(text(), before) << r.name;
    EXPECT_TRUE(ed->block_sel) << r.name;
  }
  EXPECT_FALSE(ed->actions().can_undo());
}

// The recorder stays empty through the refused cases, which proves that each refusal comes before
// the writer is called. Only the last case reaches it.
TEST_F(CopyTest, NothingUsableSelectedCopiesNothing) {
  recording_writer* w = record_writes();
  // No selection.
  load("\\B{\\C(ab)}");
  EXPECT_FALSE(ed->copy_to_clipboard());
  EXPECT_FALSE(ed->copy_as_latex(0));
  // The whole of an empty slot.
  load("\\B{\\T(6){\\B{}\\B{\\C(1)}\\V(23)}}");
  // The root's child is the template and that one's first child is its first slot, here the empty
  // box.
  ceq* slot = ed->root->child->child;
  ed->select_range(slot, nullptr, slot, nullptr);
  ed->set_caret(slot, nullptr);
  EXPECT_FALSE(ed->copy_as_mathml());
  // An object selection (the fraction bar).
  ceq* bar = last_sibling(ed->root->child->child);
  // An empty range in the root with the caret on the bar, the template's last child, is what makes
  // this an object selection rather than a block of content.
  ed->select_range(ed->root, nullptr, ed->root, nullptr);
  ed->set_caret(ed->root, bar);
  ASSERT_TRUE(ed->is_object_selection());
  EXPECT_FALSE(ed->copy_to_clipboard());
  EXPECT_TRUE(w->flags.empty());
  // A writer that fails makes the copy fail.
  load("\\B{\\C(ab)}");
  select_all_of_root();
  w->result = false;
  EXPECT_FALSE(ed->copy_as_speech());
  // The recorder logs a call before answering, so a failed write still counts as one.
  EXPECT_EQ(w->flags.size(), 1u);
}

// No recorder is installed here, so the copies go through the default writer. Index 7 is the text
// option that adds 0x800000, and with it the plain text is the same native text as the editor's
// own format.
TEST_F(CopyTest, HeadlessWriterPlacesTheNativeForms) {
  load("\\B{\\C(ab)}");
  select_all_of_root();
  profile->write_int("ImpExpOptions", "ClipboardOLE", 0);
  profile->write_int("ImpExpOptions", "ClipboardWMF", 0);
  profile->write_int("ImpExpOptions", "ClipboardBITMAP", 0);
  profile->write_int("ImpExpOptions", "ClipboardText", 1);
  profile->write_int("ImpExpOptions", "ClipboardTextIdx", 7);
  reload_import_export_options();
  ASSERT_TRUE(ed->copy_to_clipboard());
  std::string own;
  std::string plain;
  ASSERT_TRUE(vq::platform::get_text(*board, fmt::native, own));
  ASSERT_TRUE(vq::platform::get_text(*board, fmt::text, plain));
  EXPECT_EQ(own, plain);
  EXPECT_NE(own.find("\\C(ab)"), std::string::npos);
  // Formats that need the window's writer: the native forms are placed, the copy reports failure.
  EXPECT_FALSE(ed->copy_as_mathml());
  EXPECT_TRUE(board->has_format(fmt::native));
  // The earlier copy had placed plain text, so its absence shows that the failed copy still
  // emptied the clipboard before placing the native form.
  EXPECT_FALSE(board->has_format(fmt::text));
  // An unreadable text leaves the clipboard untouched.
  const int32_t clears = board->clear_count();
  // The box in this text is never closed, so it fails to parse. The unchanged clear count shows
  // that parsing comes before emptying.
  EXPECT_FALSE(write_equation_to_clipboard("\\CONTENT\r{\r\\B{", *ed, 0xF0));
  EXPECT_EQ(board->clear_count(), clears);
}

TEST_F(CopyTest, CutCopiesThenDeletesAndUndoRestores) {
  recording_writer* w = record_writes();
  load("\\B{\\C(abc)}");
  const std::string before = text();
  ceq* a = ed->root->child;
  // The start node is excluded and the end node included, so a to a->next selects just the "b".
  ed->select_range(ed->root, a, ed->root, a->next);
  ASSERT_TRUE(ed->cut_selection());
  ASSERT_EQ(w->flags.size(), 1u);
  EXPECT_NE(w->texts[0].find("\\C(b)"), std::string::npos);
  EXPECT_EQ(content(), "\\B{\\C(ac)}");
  ASSERT_TRUE(ed->undo());
  EXPECT_EQ(text(), before);
  ASSERT_TRUE(ed->redo());
  EXPECT_EQ(content(), "\\B{\\C(ac)}");
  // A copy that fails cuts nothing and records nothing.
  w->result = false;
  // Brings the "b" back so that the failing cut has the same range to work on. The step count is
  // taken after this undo, since the undo itself may change it.
  ASSERT_TRUE(ed->undo());
  ed->select_range(ed->root, a, ed->root, a->next);
  const int32_t steps = ed->actions().undo_count();
  EXPECT_FALSE(ed->cut_selection());
  EXPECT_EQ(text(), before);
  EXPECT_EQ(ed->actions().undo_count(), steps);
}

// The copy comes before the deletion and is not taken back when the deletion refuses, so the cut
// returns false although the writer was called once.
TEST_F(CopyTest, CutWhoseDeletionRefusesFailsAndKeepsTheCopy) {
  recording_writer* w = record_writes();
  // From the end of the first line to the start of the second: only the
  // line break lies between, which the deletion keeps.
  load("\\M(2,0){\\B{\\C(ab)}\\B{\\C(cd)}}");
  const std::string before = text();
  ceq* first = ed->root->child;
  ceq* second = first->next;
  // The range starts after the last character of the first line and ends before the first child of
  // the second, so it holds no characters.
  ed->select_range(first, last_sibling(first->child), second, nullptr);
  EXPECT_FALSE(ed->cut_selection());
  EXPECT_EQ(w->flags.size(), 1u) << "the copy was made";
  EXPECT_EQ(text(), before);
  EXPECT_FALSE(ed->actions().can_undo()) << "no empty undo step";
}

}  // namespace
