// The application's and main frame's commands on the running editor: File New
// titles, Save Copy As enabling, the update check's caption, the saved layout of
// the window and the clip bar, zoom mode's palette menu, and a modified
// document saved when its window gives way ("AutoSaveWhenSuspended").
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <wx/menu.h>
#include <wx/settings.h>

#include "app/CMainFrame.h"
#include "app/CMyDocManager.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/bar_layout.h"
#include "app/command_ids.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/string_table.h"
#include "app/wx_menu_builder.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/services/run_state.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "tests/support/host_link_peer.h"
#include "tests/support/test_env.h"
#include "ui/bars/CEditBar.h"
#include "ui/bars/HFlatComboBox.h"
#include "ui/palettes/CMacroItemDialogBar.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FrameCommands, FileNewNumbersTheNewEquation) {
  // Each File New counts one on from the equations made before it.
  const std::int32_t before = CMyDocManager::title_counter();
  wxDocument* doc = app().OnFileNew();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(CMyDocManager::title_counter(), before + 1);
  const std::string want = "Equation-" + std::to_string(before + 1);
  EXPECT_EQ(doc->GetTitle().utf8_string(), want);
  // The equation's own title, written into its native text, says the same.
  EXPECT_EQ(static_cast<CVelmorantDocument*>(doc)->core().GetTitle(), want);
  wxDocument* next = app().OnFileNew();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(CMyDocManager::title_counter(), before + 2);
  EXPECT_EQ(next->GetTitle().utf8_string(), "Equation-" + std::to_string(before + 2));
  close_test_documents();
}

// Whether a menu item stays usable as its update handlers leave it (none: as it was).
bool item_usable(std::int32_t command) {
  wxUpdateUIEvent e(cmd::wx_id(command));
  e.SetEventObject(&frame());
  frame().GetEventHandler()->ProcessEvent(e);
  return !e.GetSetEnabled() || e.GetEnabled();
}

TEST(FrameCommands, WithoutADocumentItsCommandsAreDisabled) {
  close_all_documents();
  ASSERT_EQ(active_document(), nullptr);
  for (const std::int32_t c : {cmd::edit_undo, cmd::edit_paste, cmd::edit_select_all, cmd::bold, cmd::zoom_200,
                               cmd::size_full, cmd::add_matrix, cmd::file_save, cmd::file_save_as, cmd::file_close,
                               cmd::close_all, cmd::file_print, cmd::file_print_preview}) {
    EXPECT_FALSE(item_usable(c)) << c;
  }
  for (const std::int32_t c : {cmd::file_new, cmd::file_open, cmd::convert, cmd::preferences, cmd::app_about}) {
    EXPECT_TRUE(item_usable(c)) << c;
  }
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  EXPECT_TRUE(item_usable(cmd::file_save));
  EXPECT_TRUE(item_usable(cmd::zoom_200));
  close_test_documents();
}

TEST(FrameCommands, SaveCopyAsNeedsAnEquation) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  EXPECT_FALSE(item_state(cmd::save_copy_as).first);
  type_text("a");
  EXPECT_TRUE(item_state(cmd::save_copy_as).first);
  close_test_documents();
}

TEST(FrameCommands, TheUpdateCheckSpeaksUnderItsOwnCaption) {
  // Nobody listens on the port: the check finds no connection.
  const int port = free_loopback_port();
  ASSERT_EQ(::setenv("VQ_UPDATE_SERVER", ("127.0.0.1:" + std::to_string(port)).c_str(), 1), 0);
  notes().clear();
  app().CheckForUpdate(false);
  ASSERT_TRUE(pump_until([] { return !app().update_check_running() && !notes().entries().empty(); }));
  ::unsetenv("VQ_UPDATE_SERVER");
  ASSERT_EQ(notes().entries().size(), 1u);
  EXPECT_EQ(notes().entries()[0].text, load_string(57509));
  EXPECT_EQ(notes().entries()[0].caption, "VelmorantPro : Check for Update");
}

TEST(FrameCommands, TheClipBarKeepsItsSizeAndTheWindowItsRectangle) {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  // At start (a fresh profile) the clip bar took the smallest width and the default height.
  const clip_bar_size start = read_clip_bar_size(
      profile, std::max(0, wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_X) - wxSystemSettings::GetMetric(wxSYS_EDGE_X)),
      std::max(0, wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_Y) - wxSystemSettings::GetMetric(wxSYS_EDGE_Y)));
  wxAuiPaneInfo& clips = frame().aui().GetPane("Clips");
  ASSERT_TRUE(clips.IsOk());
  EXPECT_GE(clips.floating_size.x, start.width);
  EXPECT_EQ(clips.floating_size.y, start.height);
  // The size it has at the close is stored.
  clips.Float().Show();
  frame().aui().Update();
  pump();
  ASSERT_NE(clips.frame, nullptr);
  clips.frame->SetSize(300, 420);
  pump();
  const wxSize size = clips.frame->GetSize();
  frame().save_layout();
  EXPECT_EQ(profile.get_int("VQSetting", "rMx2", -1), size.x);
  EXPECT_EQ(profile.get_int("VQSetting", "rMy2", -1), size.y);
  EXPECT_NE(size, wxSize(start.width, start.height));
  // The window's rectangle while shown normal, followed as the server's answers
  // to the move and the sizing come in.
  frame().SetSize(20, 30, 900, 640);
  const auto stored_rect = [] {
    const wxRect r = frame().GetRect();
    return format_window_rect({r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1});
  };
  EXPECT_TRUE(pump_until([&] {
    frame().save_layout();
    return profile.get_string("window size", "rect", "") == stored_rect();
  })) << profile.get_string("window size", "rect", "") << " for " << stored_rect();
}

TEST(FrameCommands, ZoomModeHasNoThreeHundredPercentPaletteItems) {
  std::unique_ptr<wxMenuBar> bar(build_menu_bar(128));
  ASSERT_TRUE(bar);
  ASSERT_NE(bar->FindItem(cmd::wx_id(cmd::palette_list_300)), nullptr);
  remove_menu_items(bar.get(), {cmd::palette_list_300, cmd::palette_window_300});
  EXPECT_EQ(bar->FindItem(cmd::wx_id(cmd::palette_list_300)), nullptr);
  EXPECT_EQ(bar->FindItem(cmd::wx_id(cmd::palette_window_300)), nullptr);
  EXPECT_NE(bar->FindItem(cmd::wx_id(cmd::palette_list_200)), nullptr);
  EXPECT_NE(bar->FindItem(cmd::wx_id(cmd::palette_window_200)), nullptr);
  // This editor started with scaled icons: its menu keeps them.
  ASSERT_NE(get_user_settings().PaletteViewType, 0);
  EXPECT_NE(frame().GetMenuBar()->FindItem(cmd::wx_id(cmd::palette_list_300)), nullptr);
}

TEST(FrameCommands, AModifiedFileIsSavedWhenAnotherWindowTakesItsPlace) {
  const fs::path file = sandbox_dir() / "home" / "suspended.vqf";
  fs::copy_file(startup_file(), file, fs::copy_options::overwrite_existing);
  const std::string before = slurp(file);
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    set_user_setting(&user_settings::AutoSaveWhenSuspended, on ? 1 : 0);
    CVelmorantView* view = open_in_editor(file);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(focus_view(view));
    press(WXK_END);
    type_text("z");
    ASSERT_TRUE(view->document()->IsModified());
    ASSERT_NE(new_document_view(), nullptr);  // the new window takes the old one's place
    EXPECT_EQ(slurp(file) != before, on);
    EXPECT_EQ(view->document()->IsModified(), !on);
    close_test_documents();
  }
  set_user_setting(&user_settings::AutoSaveWhenSuspended, 0);
}

TEST(FrameCommands, TheStyleSetBoxNamesTheWrittenSettings) {
  auto* box = frame().edit_bar()->style_set_box();
  ceqn doc;
  auto ssname = [&doc] {
    mystring out;
    ceqn_export_mgr::write_header_and_settings(doc, out);
    const std::string text(out.data() ? out.data() : "", out.length());
    const size_t at = text.find("\\SSNAME(");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\r', at) - at);
  };
  box->SetSelection(0);
  EXPECT_EQ(ssname(), "\\SSNAME(User Setting)");
  box->SetSelection(1);
  EXPECT_EQ(ssname(), "\\SSNAME(Default Setting)");
  box->SetSelection(0);
}

}  // namespace
