// The clip bar on the running editor: making clips of selections, inserting
// one, renaming, deleting, sorting, folders and the count text.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/command_ids.h"
#include "app/wx_commands.h"
#include "core/services/run_state.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "platform/profile_store.h"
#include "editor/ceqn_editor.h"
#include "tests/gui/gui_app.h"
#include "tests/gui/paint_rounds.h"
#include "ui/controls/CSeparatorComboBox.h"
#include "ui/palettes/CMacroItemDialogBar.h"
#include "ui/palettes/CMacroPalette.h"
#include "ui/palettes/clip_folder_names.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

std::string native_of(CVelmorantDocument* doc) {
  std::string text;
  doc->write_native_text(text);
  return text;
}

TEST(ClipBar, CountText) {
  EXPECT_EQ(clip_count_text(0), "   0 clip");
  EXPECT_EQ(clip_count_text(1), "   1 clip");
  EXPECT_EQ(clip_count_text(2), "   2 clips");
}

// The palette sets its scroll bar as it paints, only ever to what it shows.
TEST(ClipBar, APaletteLeftAloneStopsPainting) {
  const bool was_shown = item_state(cmd::clips_window).second;
  if (!was_shown) ASSERT_TRUE(send_command(&frame(), cmd::clips_window));
  CMacroPalette* palette = frame().clip_bar()->palette();
  ASSERT_TRUE(pump_until([palette] { return palette->IsShownOnScreen(); }));
  // More clips than the palette shows: its scroll bar is in use.
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  type_text("ab");
  const std::string source = native_of(view->document());
  while (palette->first_row() == 0 && palette->Count() < 200) {
    frame().MakeClip(source);
    palette->ScrollBy(-1);
  }
  ASSERT_EQ(palette->first_row(), 1);
  EXPECT_EQ(paints_when_left_alone(palette), 0);
  while (palette->Count() > 0) {
    palette->select(0);
    notes().script_answers({true});
    ASSERT_TRUE(palette->delete_selected());
  }
  close_test_documents();
  if (!was_shown) send_command(&frame(), cmd::clips_window);
}

TEST(ClipBar, ClipsMadeInsertedRenamedAndDeleted) {
  CMacroItemDialogBar* bar = frame().clip_bar();
  ASSERT_NE(bar, nullptr);
  CMacroPalette* palette = bar->palette();
  palette->SetFolder({});
  while (palette->Count() > 0) {
    palette->select(0);
    notes().script_answers({true});
    ASSERT_TRUE(palette->delete_selected());
  }
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  type_text("ab");
  const std::string source = native_of(view->document());
  frame().MakeClip(source);
  frame().MakeClip(source);
  ASSERT_EQ(palette->Count(), 2);
  // Named after the equation's title.
  const std::string title = clip_folder::title_of(source).value_or("?");
  EXPECT_EQ(palette->folder().clips()[0].name, title + "-1");
  EXPECT_EQ(palette->folder().clips()[1].name, title + "-2");
  EXPECT_EQ(bar->count_text()->GetLabel().utf8_string(), "   2 clips");
  EXPECT_TRUE(fs::exists(get_clips_folder() / (title + "-2.vqc")));
  // Not an equation: nothing is added.
  EXPECT_FALSE(palette->AddClip("hello"));

  // Into a new equation.
  CVelmorantView* target = new_document_view();
  ASSERT_NE(target, nullptr);
  palette->select(1);
  ASSERT_TRUE(palette->insert_selected());
  EXPECT_NE(native_of(target->document()).find("\\C(ab)"), std::string::npos);
  EXPECT_TRUE(target->document()->IsModified());

  // A rename to a name that could leave the folder is refused with a message.
  notes().clear();
  palette->select(0);
  palette->start_rename();
  EXPECT_TRUE(palette->renaming());
  EXPECT_FALSE(palette->finish_rename("../x"));
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text, k_clip_rename_failed);
  palette->start_rename();
  EXPECT_TRUE(palette->finish_rename("Zeta\r\n"));
  EXPECT_EQ(palette->folder().clips()[0].name, "Zeta");

  // Descending order survives a folder change and back.
  palette->SetSortOrder(1);
  EXPECT_EQ(bar->order_text()->GetLabel().utf8_string(), "Descending View");
  EXPECT_EQ(palette->folder().clips()[0].name, "Zeta");
  ASSERT_EQ(name_clip_folder(get_clips_folder(), "", "Other"), "");
  bar->fill_folders();
  // A dotted line under "Manage Clip Folders..." parts the folders from the fixed entries.
  EXPECT_EQ(bar->folder_box()->lined_items(), std::vector<int>{1});
  bar->folder_box()->SetSelection(2);
  bar->choose_folder(2);
  EXPECT_EQ(palette->Count(), 0);
  EXPECT_EQ(bar->count_text()->GetLabel().utf8_string(), "   0 clip");
  bar->choose_folder(0);
  ASSERT_EQ(palette->Count(), 2);
  EXPECT_EQ(palette->folder().clips()[0].name, "zeta");
  EXPECT_EQ(bar->order_text()->GetLabel().utf8_string(), "Ascending View");

  // Delete asks first; "Cancel" keeps the clip.
  palette->select(0);
  notes().script_answers({false});
  EXPECT_FALSE(palette->delete_selected());
  EXPECT_EQ(palette->Count(), 2);
  notes().script_answers({true});
  EXPECT_TRUE(palette->delete_selected());
  EXPECT_EQ(palette->Count(), 1);
  EXPECT_FALSE(fs::exists(get_clips_folder() / "Zeta.vqc"));
  close_test_documents();
}

TEST(ClipBar, OldClipsLoadWithoutTheVersionQuestion) {
  // A clip written by an older version of the format.
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  type_text("ab");
  std::string text = native_of(view->document());
  const std::size_t at = text.find("\\VERSION(5, 7, 0)");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 17, "\\VERSION(5, 6, 0)");
  close_test_documents();
  const fs::path folder = get_clips_folder("Older");
  ASSERT_FALSE(folder.empty());
  {
    std::ofstream out(folder / "old.vqc", std::ios::binary);
    const auto n = static_cast<std::uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(n >> (8 * i)));
    out << text;
  }
  // The user wants the question for files they open.
  get_user_settings().AlertDiffFormat = 1;
  vq::platform::get_profile().write_int("VQSetting", "AlertDiffFormat", 1);
  get_run_state().alert_older_format = true;
  notes().clear();
  CMacroPalette* palette = frame().clip_bar()->palette();
  palette->SetFolder("Older");
  EXPECT_EQ(palette->Count(), 1);
  EXPECT_EQ(notes().count(vq::platform::recording_notifier::kind::yes_no), 0u);
  // The preference is the user's again afterwards, and its stored value never moved.
  EXPECT_EQ(get_user_settings().AlertDiffFormat, 1);
  EXPECT_EQ(vq::platform::get_profile().get_int("VQSetting", "AlertDiffFormat", -1), 1);
  get_user_settings().AlertDiffFormat = 0;
  vq::platform::get_profile().write_int("VQSetting", "AlertDiffFormat", 0);
  palette->SetFolder({});
}

}  // namespace
