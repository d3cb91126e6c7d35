// The window around the headless document: File Open by the dialog's filter,
// the recent-file list, the recovery backup of timer 5, the context the core
// reads (main frame, active document and view).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/filehistory.h>
#include <wx/timer.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/core/context/app_context.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/open_dispatch.h"
#include "core/model/ceq.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "platform/profile_store.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

namespace {

using namespace vq::test;
namespace fs = std::filesystem;

std::size_t backups_in(const fs::path& folder) {
  std::size_t n = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) n += e.path().extension() == ".vqf" ? 1 : 0;
  return n;
}

TEST(Document, TheCoreSeesTheActiveWindows) {
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  const app_context& context = get_app_context();
  EXPECT_EQ(context.main_frame, static_cast<app_frame*>(&frame()));
  EXPECT_EQ(context.active_document, &view->document()->core());
  EXPECT_EQ(context.active_view, static_cast<document_view*>(view));
  EXPECT_EQ(view->document()->core().GetFirstView(), static_cast<document_view*>(view));
  close_all_documents();
  EXPECT_EQ(get_app_context().active_view, nullptr);
  EXPECT_EQ(get_app_context().active_document, nullptr);
}

TEST(Document, OpenByTheDialogsFilterGoesIntoANewWindowAndTheRecentList) {
  const fs::path file = sandbox_dir() / "home" / "opened.vqf";
  fs::copy_file(startup_file(), file, fs::copy_options::overwrite_existing);
  const std::size_t before = wxDocManager::GetDocumentManager()->GetDocumentsVector().size();
  ASSERT_TRUE(open_file_from_dialog(file.string(), 1));
  pump();
  EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), before + 1);
  CVelmorantDocument* doc = active_document();
  ASSERT_NE(doc, nullptr);
  doc->sync_from_core();
  EXPECT_EQ(doc->GetTitle(), "opened.vqf");
  EXPECT_EQ(doc->GetFilename().utf8_string(), file.string());
  wxFileHistory* history = wxDocManager::GetDocumentManager()->GetFileHistory();
  ASSERT_NE(history, nullptr);
  ASSERT_GE(history->GetCount(), 1u);
  EXPECT_EQ(history->GetHistoryFile(0).utf8_string(), file.string());
  // The same file again is refused and opens nothing.
  EXPECT_FALSE(open_file_from_dialog(file.string(), 1));
  EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), before + 1);
  close_all_documents();
}

// A file nothing can read: File Open reports it and leaves no empty window; opened
// by name it stays open and empty, but without the file's name, so that a Save
// cannot replace the file.
TEST(Document, UnreadableFilesLeaveNoWindowAndLendNoName) {
  const fs::path file = sandbox_dir() / "home" / "unreadable.vqf";
  std::ofstream(file, std::ios::binary) << "not an equation";
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  const std::size_t before = manager->GetDocumentsVector().size();
  notes().clear();
  EXPECT_FALSE(open_file_from_dialog(file.string(), 1));
  pump();
  EXPECT_EQ(manager->GetDocumentsVector().size(), before);
  EXPECT_EQ(notes().entries().size(), 1u);

  notes().clear();
  auto* doc = dynamic_cast<CVelmorantDocument*>(app().open_file(file.string()));
  pump();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(notes().entries().size(), 1u);
  EXPECT_TRUE(doc->GetFilename().empty());
  EXPECT_EQ(doc->core().GetPathName(), "");
  EXPECT_EQ(doc->GetTitle(), "Equation");
  close_all_documents();
}

// A file named on the command line, handed over by a second start or picked from
// the recent files opens by the document's open table whatever its kind.
TEST(Document, OpenByNameTakesEveryKindTheDocumentReads) {
  CVelmorantView* source = open_in_editor(startup_file());
  ASSERT_NE(source, nullptr);
  for (const char* name : {"copy.png", "copy.eps", "copy.tex"}) {
    SCOPED_TRACE(name);
    const fs::path file = sandbox_dir() / "home" / name;
    ASSERT_TRUE(source->document()->core().SaveCopyAs(file.string(), 1));
    notes().clear();
    auto* doc = dynamic_cast<CVelmorantDocument*>(app().open_file(file.string()));
    pump();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(notes().entries().empty());
    EXPECT_EQ(doc->GetFilename().utf8_string(), file.string());
    EXPECT_NE(doc->editor().root->child, nullptr);
  }
  close_test_documents();
}

TEST(Document, TimerFiveArmsFirstAndThenBacksTheActiveDocumentUp) {
  vq::platform::get_profile().write_int("VQSetting", "CheckAutoRecover2", 1);
  reload_user_settings();
  CVelmorantView* view = new_document_view();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(focus_view(view));
  const fs::path folder = get_auto_recovery_folder();
  ASSERT_FALSE(folder.empty());
  // The frame's own 15 s timer must not tick between the hand-made ticks below.
  wxTimer* timer = frame().autosave_timer();
  ASSERT_NE(timer, nullptr);
  timer->Stop();
  struct restart_timer {
    wxTimer* timer;
    ~restart_timer() { timer->Start(15000); }
  } restart{timer};
  const std::size_t before = backups_in(folder);
  type_text("ab");
  get_app_context().autosave_armed = false;
  frame().OnAutosaveTick();  // arms only
  EXPECT_EQ(backups_in(folder), before);
  frame().OnAutosaveTick();
  EXPECT_EQ(backups_in(folder), before + 1);
  close_all_documents();  // a normal close deletes the backup
  EXPECT_EQ(backups_in(folder), before);
  EXPECT_FALSE(get_app_context().autosave_armed);
  vq::platform::get_profile().write_int("VQSetting", "CheckAutoRecover2", 0);
  reload_user_settings();
}

}  // namespace
