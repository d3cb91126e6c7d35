/*
 * Drives the Edit, Copy As, Speak and web query commands through a command_table, over an editor
 * and a document host that record what is asked of them. A test sets editor fields or the host's
 * clipboard flags, then reads a command's state or runs it and compares the recorded calls in
 * order. The call lists are emptied before each run, so an expected list holds one command's
 * calls. The last test checks percent_encode alone, without the fixture.
 */
#include "app/edit_commands.h"

#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "app/speech_commands.h"
#include "app/view_keys.h"
#include "core/model/ceq.h"
#include "tests/app/recording_document_host.h"
#include "tests/app/recording_editor.h"
#include "tests/support/fake_services.h"

namespace {

using strings = std::vector<std::string>;

class EditCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    edits.add_to(table);
    speech.add_to(table);
  }
  void TearDown() override { vq::test::reset_fake_services(); }
  ceqn_editor& ed() { return *editor.editor(); }
  // The result of update() is dereferenced unchecked, so id must belong to a command added in
  // SetUp.
  command_state state(std::int32_t id) { return *table.update(id); }
  void run(std::int32_t id) {
    // Only the call lists are emptied; host.messages and host.clipboard keep what earlier runs of
    // the same test left.
    editor.calls.clear();
    host.calls.clear();
    ASSERT_TRUE(table.run(id)) << id;
  }

  // The recorders are declared first because members are built in declaration order and both
  // command sets take them at construction.
  vq::test::recording_editor editor;
  vq::test::recording_document_host host;
  edit_commands edits{editor, host};
  speech_commands speech{editor, host};
  command_table table;
};

TEST_F(EditCommands, UndoRedoCutDelete) {
  EXPECT_FALSE(state(cmd::edit_undo).enabled);  // nothing to undo yet
  EXPECT_FALSE(state(cmd::edit_redo).enabled);
  // The table runs a command even while its state is disabled, so the undo still reaches the
  // editor.
  run(cmd::edit_undo);
  EXPECT_EQ(editor.calls, (strings{"undo", "scroll_to_cursor"}));
  EXPECT_EQ(host.calls, (strings{"refresh"}));
  EXPECT_FALSE(state(cmd::edit_cut).enabled);
  ed().block_sel = 1;
  EXPECT_TRUE(state(cmd::edit_cut).enabled);
  EXPECT_TRUE(state(cmd::edit_delete).enabled);
  run(cmd::edit_delete);
  EXPECT_EQ(editor.calls, (strings{"delete_forward", "scroll_to_cursor"}));
}

TEST_F(EditCommands, ACopyTheClipboardRefusesIsSaid) {
  ed().block_sel = 1;
  run(cmd::edit_copy);
  EXPECT_EQ(editor.calls, (strings{"copy_to_clipboard"}));
  EXPECT_TRUE(host.messages.empty());
  // This makes the recorded copy report failure. The copy before it left no message, so the one
  // expected below comes from the refusal.
  editor.result = false;
  run(cmd::edit_copy);
  EXPECT_EQ(host.messages, (strings{k_clipboard_failed}));
}

TEST_F(EditCommands, PasteFollowsTheClipboard) {
  EXPECT_FALSE(state(cmd::edit_paste).enabled);
  host.clip_equation = true;  // a PNG or an equation alone: Paste, not Paste as Text
  EXPECT_TRUE(state(cmd::edit_paste).enabled);
  EXPECT_FALSE(state(cmd::edit_paste_as_text).enabled);
  host.clip_text = true;
  EXPECT_TRUE(state(cmd::edit_paste_as_text).enabled);
  run(cmd::edit_paste_as_text);
  EXPECT_EQ(editor.calls, (strings{"paste_clipboard", "scroll_to_cursor"}));
  // Paste as Text sets text mode and then sets the mode again without it, so the switch does not
  // outlast the command. Plain Paste records only the second of these calls.
  EXPECT_EQ(host.calls, (strings{"paste mode text", "paste mode", "refresh"}));
  run(cmd::edit_paste);
  EXPECT_EQ(host.calls, (strings{"paste mode", "refresh"}));
}

TEST_F(EditCommands, CopyAsCommands) {
  // Several commands share one editor method and differ only in the number passed: copy_as_latex
  // gets 0, 1, 2, 4 or 8.
  const std::pair<std::int32_t, const char*> rows[] = {
      {cmd::copy_as_plain_tex, "copy_as_tex(0)"},   {cmd::copy_as_google_docs, "copy_as_tex(1)"},
      {cmd::copy_as_mathml, "copy_as_mathml"},      {cmd::copy_as_latex, "copy_as_latex(0)"},
      {cmd::copy_as_ams_latex, "copy_as_latex(1)"}, {cmd::copy_as_mediawiki, "copy_as_latex(2)"},
      {cmd::copy_as_zoho, "copy_as_latex(4)"},      {cmd::copy_as_edmodo, "copy_as_latex(8)"},
      {cmd::copy_as_asciimath, "copy_as_asciimath"}, {cmd::copy_as_wolfram, "copy_as_wolfram_alpha"},
      {cmd::copy_as_speech, "copy_as_speech"}};
  for (const auto& [id, call] : rows) {
    EXPECT_FALSE(state(id).enabled) << id;
    run(id);
    EXPECT_EQ(editor.calls, (strings{call}));
  }
}

TEST_F(EditCommands, CopyAsPngSkipsAnObjectPartAndAnEmptyBox) {
  // An empty box selected: nothing goes to the clipboard.
  ed().select_range(ed().root, nullptr, ed().root, nullptr);
  run(cmd::copy_as_png);
  EXPECT_TRUE(host.clipboard.empty());
  // A Left-Alt click on a part of a template leaves the item before the caret in the template.
  ceq* t = ceq::create(ceq_kind_template, 6, 0);
  ceq* part = ceq::create(ceq_kind_variable, 0, 0);
  // The tree is linked by hand in both directions, root to template to part through child and back
  // through parent.
  t->parent = ed().root;
  ed().root->child = t;
  part->parent = t;
  t->child = part;
  ed().cur_item = part;
  EXPECT_TRUE(edit_commands::in_object_part(ed()));
  run(cmd::copy_as_png);
  EXPECT_TRUE(host.clipboard.empty());
}

TEST_F(EditCommands, SpeakAndQueryNeedAnEquation) {
  EXPECT_FALSE(state(cmd::speak).enabled);  // the empty equation
  EXPECT_EQ(*state(cmd::speak).text, "Sp&eak All\tShift+Ctrl+Alt+T");
  // A block selection alone turns the label from All to Selection, even though the equation is
  // still empty.
  ed().block_sel = 1;
  EXPECT_EQ(*state(cmd::speak).text, "Sp&eak Selection\tShift+Ctrl+Alt+T");
  EXPECT_FALSE(state(cmd::web_query).enabled);
}

TEST(PercentEncoding, KeepsUnreservedCharactersOnly) {
  EXPECT_EQ(percent_encode("x squared plus 1"), "x%20squared%20plus%201");
  EXPECT_EQ(percent_encode("a&b=c#d?e/f"), "a%26b%3Dc%23d%3Fe%2Ff");
  EXPECT_EQ(percent_encode("-._~AZaz09"), "-._~AZaz09");
  // Encoding goes byte by byte with capital hex digits: the two UTF-8 bytes C3 A9 become two
  // escapes. The percent sign is escaped as well, so text that is already encoded would be encoded
  // twice.
  EXPECT_EQ(percent_encode("\xC3\xA9\n%"), "%C3%A9%0A%25");
  EXPECT_EQ(percent_encode(""), "");
}

}  // namespace
