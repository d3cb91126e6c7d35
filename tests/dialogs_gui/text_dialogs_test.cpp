/*
 * Tests the style set, notice, font and line spacing dialogs, the entry of local text, and the
 * naming of saved files. Some tests call a dialog's methods directly, others press its buttons
 * inside run_modal; the outcome is read from files in the sandbox, from the document or editor, or
 * from accessors. Preview changes a document or editor while the dialog is still open, so Cancel
 * has to put the old values back. The naming options live in one object behind a global getter, so
 * tests set them first.
 */
#include <filesystem>
#include <fstream>

#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include "app/ceqn_editor_port.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/dialogs/fence/line_spacing_dialog.h"
#include "app/dialogs/style_sets/style_set_dialog.h"
#include "app/dialogs/text/font_dialog.h"
#include "app/dialogs/text/local_input_dialog.h"
#include "app/dialogs/text/naming_panel.h"
#include "app/dialogs/text/naming_save_dialog.h"
#include "app/dialogs/text/notice_box.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/services/import_export_options.h"
#include "tests/dialogs_gui/dialog_driver.h"
#include "tests/support/test_env.h"
#include "ui/controls/CIconListBox.h"

namespace vq::test {
namespace {

using TextDialogs = DialogTest;

// Turns the editor's content into one string, so that two editors can be compared by what they
// would write. A null data() is replaced by "", because std::string must not be built from a null
// pointer.
std::string native_of(ceqn_editor& ed) {
  mystring out;
  ceqn_export_mgr::write_document(ed, out);
  return std::string(out.data() ? out.data() : "", out.length());
}

// Removes what an earlier run left before the folder is made again; the style set test counts its
// entries and would fail on leftovers. remove_all accepts a folder that does not exist.
std::filesystem::path fresh_folder(const char* name) {
  const auto dir = sandbox_dir() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST_F(TextDialogs, StyleSetNewRenameDefaultDelete) {
  const auto dir = fresh_folder("style_sets_gui");
  std::ofstream(dir / "b.vqs") << "x";
  std::ofstream(dir / "a.vqs") << "x";
  CVelmorantDoc doc;
  style_set_dialog dialog(nullptr, &doc, dir);
  ASSERT_EQ(dialog.list()->GetCount(), 2u);
  EXPECT_EQ(dialog.list()->GetString(0), "a");
  EXPECT_FALSE(dialog.make_default());  // nothing selected
  EXPECT_EQ(notes->entries().back().text, "Select Item");
  // Spaces around the name are trimmed, so this creates Book.vqs; a name of nothing but spaces is
  // refused below with the request for a name.
  EXPECT_TRUE(dialog.create("  Book  "));
  EXPECT_TRUE(std::filesystem::exists(dir / "Book.vqs"));
  EXPECT_EQ(dialog.selected(), "Book");
  EXPECT_FALSE(dialog.create("Book"));
  EXPECT_EQ(notes->entries().back().text, "StyleSet name already exists. Use another name.");
  EXPECT_FALSE(dialog.create("   "));
  EXPECT_EQ(notes->entries().back().text, "Enter a StyleSet Name");
  EXPECT_TRUE(dialog.rename("Book"));  // its own name passes
  EXPECT_TRUE(dialog.rename("Novel"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Book.vqs"));
  EXPECT_EQ(dialog.selected(), "Novel");
  EXPECT_TRUE(dialog.make_default());
  std::ifstream a(dir / "Novel.vqs", std::ios::binary), b(dir / k_settings_file_name, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
  // Answers are used up in order: the first remove() meets false and keeps the file, the second
  // meets true and deletes it.
  notes->script_answers({false, true});
  EXPECT_FALSE(dialog.remove());  // Cancel in the question
  EXPECT_TRUE(std::filesystem::exists(dir / "Novel.vqs"));
  EXPECT_TRUE(dialog.remove());
  EXPECT_FALSE(std::filesystem::exists(dir / "Novel.vqs"));
  EXPECT_EQ(dialog.list()->GetCount(), 2u);
}

TEST_F(TextDialogs, StyleSetPreviewThenCancelRestoresTheDocument) {
  const auto dir = fresh_folder("style_sets_preview");
  CVelmorantDoc doc;
  const cunit original = doc.sizes[0];
  doc.sizes[0] = cunit(cunit::points, 30.0f);
  ASSERT_TRUE(write_style_set(dir, "Big", doc));
  // With the document back at its own size, 30 points can only return from the written file.
  doc.sizes[0] = original;
  {
    style_set_dialog dialog(nullptr, &doc, dir);
    dialog.select("Big");
    run_modal(dialog, [&] {
      click(dialog, 1105);  // &Preview
      EXPECT_EQ(doc.sizes[0], cunit(cunit::points, 30.0f));
      click(dialog, wxID_CANCEL);
    });
  }
  EXPECT_EQ(doc.sizes[0], original);
  {
    style_set_dialog dialog(nullptr, &doc, dir);
    dialog.select("Big");
    run_modal(dialog, [&] { click(dialog, wxID_OK); });  // Apply
  }
  EXPECT_EQ(doc.sizes[0], cunit(cunit::points, 30.0f));
}

TEST_F(TextDialogs, NoticeBoxFollowsItsKey) {
  // A 0 under its key suppresses the notice. It is set first, as show_notice would otherwise open
  // a modal box that nothing here closes.
  profile->write_int("VQSetting", "NoticeFontWMF", 0);
  show_notice(nullptr, "never shown", "NoticeFontWMF");  // returns at once: no dialog to close
  notice_box box(nullptr, "text");
  run_modal(box, [&] {
    click(box.do_not_show());
    click(box, wxID_OK);
  });
  EXPECT_TRUE(box.do_not_show()->GetValue());
}

TEST_F(TextDialogs, FontDialogKeepsMixedAttributes) {
  font_selection mixed;
  mixed.face_mixed = true;
  mixed.style_mixed = true;
  mixed.size_mixed = true;
  font_dialog dialog(nullptr, mixed);
  EXPECT_EQ(dialog.faces()->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(dialog.styles()->GetSelection(), wxNOT_FOUND);
  run_modal(dialog, [&] {
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    // SetSelection sends no event, so the press stands for the user touching the list. The end of
    // the test shows the other side: an entry that is merely displayed leaves size_chosen() false.
    dialog.sizes()->ProcessWindowEvent(press);
    dialog.sizes()->SetSelection(4);  // 12
    click(dialog, wxID_OK);
  });
  EXPECT_FALSE(dialog.face_chosen());
  EXPECT_FALSE(dialog.style_chosen());
  EXPECT_TRUE(dialog.size_chosen());
  EXPECT_EQ(dialog.size(), 12);
  font_dialog untouched(nullptr, mixed);
  run_modal(untouched, [&] { click(untouched, wxID_OK); });
  EXPECT_FALSE(untouched.size_chosen());  // the entry shown for a mixed size is no choice
}

TEST_F(TextDialogs, LocalInputTypesCharactersAndReturns) {
  ceqn_editor plain, with_return, with_feed;
  ceqn_editor_port p1(plain), p2(with_return), p3(with_feed);
  enter_local_text(p1, U"ab");
  enter_local_text(p2, U"a\rb");
  enter_local_text(p3, U"a\nb");
  EXPECT_EQ(native_of(with_feed), native_of(plain));
  EXPECT_NE(native_of(with_return), native_of(plain));
  // Guards the comparisons above: two editors that took in nothing would also be equal.
  EXPECT_NE(native_of(plain), native_of(*std::make_unique<ceqn_editor>()));
}

TEST_F(TextDialogs, LineSpacingUnitsPreviewAndCancel) {
  ceqn_editor ed;
  auto* info = node_info_as<cinfo_box>(ed.cur_box);
  ASSERT_NE(info, nullptr);
  info->line_spacing_1 = cunit(cunit::points, 3.0f);
  const cunit trailing = info->line_spacing_2;
  int refreshes = 0;
  line_spacing_dialog dialog(nullptr, ed, [&] { ++refreshes; });
  EXPECT_EQ(dialog.field(0)->GetValue(), "3");
  dialog.choose_unit(0, 2);  // mm
  // Changing the unit converts the shown number: 3 points are 3 / 72 * 25.4 = 1.05833 mm.
  EXPECT_EQ(dialog.field(0)->GetValue().Left(7), "1.05833");
  run_modal(dialog, [&] {
    dialog.field(1)->SetValue("4");
    click(dialog, 2250);  // &Preview
    EXPECT_EQ(node_info_as<cinfo_box>(ed.cur_box)->line_spacing_2, cunit(cunit::points, 4.0f));
    click(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(node_info_as<cinfo_box>(ed.cur_box)->line_spacing_1, cunit(cunit::points, 3.0f));
  EXPECT_EQ(node_info_as<cinfo_box>(ed.cur_box)->line_spacing_2, trailing);
  // One refresh for Preview and one for Cancel; typing and changing the unit cause none.
  EXPECT_EQ(refreshes, 2);
}

TEST_F(TextDialogs, ProposedSaveNameFollowsTheOptions) {
  import_export_options& o = get_import_export_options();
  o.UseDafaultNameFormatSaveAs = 1;
  EXPECT_EQ(proposed_save_name("Report.final.vqf"), "Report.final");
  o.UseDafaultNameFormatSaveAs = 0;
  o.UserDefineNameFormatSaveAs = "{DOCNAME}-{#3}";
  o.NextValueInNameSaveAs = 7;
  // {#3} pads the counter to three digits, so 7 becomes 007.
  EXPECT_EQ(proposed_save_name("Paper.vqf"), "Paper-007");
}

TEST_F(TextDialogs, NamingPanelReportsEveryChange) {
  wxDialog host(nullptr, wxID_ANY, "host");
  int changes = 0;
  // The host window owns the panel as its child and deletes it, so there is no delete here.
  auto* panel = new naming_panel(&host, {true, "{DOCNAME}", 4}, [&] { ++changes; });
  click(panel->user_radio());
  panel->pattern_edit()->SetValue("{DOCNAME}-{#2}");
  panel->next_edit()->SetValue("12");
  // One report each for the radio button, the pattern and the number. SetValue sends a text event;
  // the ChangeValue further down does not.
  EXPECT_EQ(changes, 3);
  const file_naming_choice choice = panel->choice();
  EXPECT_FALSE(choice.default_format);
  EXPECT_EQ(choice.pattern, "{DOCNAME}-{#2}");
  EXPECT_EQ(choice.next_value, 12);
  panel->next_edit()->ChangeValue("x");  // no number: the last one read stays
  EXPECT_EQ(panel->choice().next_value, 12);
}

// Catches the dialog being shown modally (the system's file dialog is no
// top-level window of the toolkit's list).
class modal_dialog_catcher : public wxModalDialogHook {
 public:
  modal_dialog_catcher() { Register(); }
  ~modal_dialog_catcher() override { Unregister(); }
  wxDialog* shown = nullptr;

 protected:
  int Enter(wxDialog* dialog) override {
    // The pointer is borrowed and of use only while that dialog is up; Exit does not clear it.
    // wxID_NONE lets the dialog open normally, whereas another value would be returned to the
    // caller in its place.
    shown = dialog;
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

TEST_F(TextDialogs, SaveDialogProposesAsThePanelChangesAndCountsOnlyUsedNames) {
  const std::filesystem::path folder = fresh_folder("save_naming");
  import_export_options& o = get_import_export_options();
  o.UseDefaultPathSaveAs = 1;
  o.DefaultPathSaveAs = folder.string();
  const struct {
    const char* typed;  // the user's own name, or none
    const char* saved_as;
    std::int32_t next_stored;
  } cases[] = {{nullptr, "Paper-007", 8}, {"Mine", "Mine", 7}};
  for (const auto& c : cases) {
    // Set anew for each case, because the run before has stored its own choices: the default
    // format off and a counter of 8.
    o.UseDafaultNameFormatSaveAs = 1;
    o.UserDefineNameFormatSaveAs = "{DOCNAME}-{#3}";
    o.NextValueInNameSaveAs = 7;
    std::string shown_first, shown_after;
    modal_dialog_catcher catcher;
    // Queued first, since the prompt blocks in the dialog's modal loop, where this then runs.
    wxTheApp->CallAfter([&] {
      auto* dialog = dynamic_cast<wxFileDialog*>(catcher.shown);
      if (!dialog) {
        // Some other dialog is cancelled so that the prompt can return and the test fails instead
        // of hanging.
        if (catcher.shown) catcher.shown->EndModal(wxID_CANCEL);
        return;
      }
      auto* panel = dynamic_cast<naming_panel*>(dialog->GetExtraControl());
      shown_first = dialog->GetFilename().utf8_string();
      if (panel) {
        click(panel->user_radio());  // "User defined format": the pattern's name at once
        shown_after = dialog->GetFilename().utf8_string();
      }
      if (c.typed) dialog->SetFilename(c.typed);
      click(*dialog, wxID_OK);
    });
    const auto chosen = prompt_save_with_naming(nullptr, "Save As", "Paper.vqf", "Velmorant file (*.vqf)|*.vqf", 1);
    ASSERT_TRUE(chosen.has_value()) << c.saved_as;
    EXPECT_EQ(shown_first, "Paper");
    EXPECT_EQ(shown_after, "Paper-007");
    EXPECT_EQ(std::filesystem::path(chosen->path).stem().string(), c.saved_as);
    EXPECT_EQ(o.UseDafaultNameFormatSaveAs, 0);
    EXPECT_EQ(o.UserDefineNameFormatSaveAs, "{DOCNAME}-{#3}");
    // Accepting the proposal Paper-007 uses up 7 and stores 8; Mine takes no number, so 7 stays.
    EXPECT_EQ(o.NextValueInNameSaveAs, c.next_stored) << c.saved_as;
  }
}

}  // namespace
}  // namespace vq::test
