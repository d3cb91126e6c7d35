#include "tests/gui/gui_app.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>
#include <wx/eventfilter.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/window_accessors.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/edit_dialogs.h"
#include "platform/notifier.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

vq::platform::recording_notifier* g_notes = nullptr;
startup_document g_startup;
int g_startup_tips = 0;

// What the program showed right after it started: later tests close documents.
startup_document look_at_startup_document() {
  startup_document out;
  for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    auto* d = dynamic_cast<CVelmorantDocument*>(doc);
    if (d && d->GetFilename() == wxString(startup_file().string())) {
      out.open = true;
      out.has_content = d->editor().root && d->editor().root->child;
      out.modified = d->IsModified();
    }
  }
  return out;
}

// Sees the main window's first show event, which the toolkit sends once the
// window is mapped.
class main_window_shown : public wxEventFilter {
 public:
  main_window_shown() { wxEvtHandler::AddFilter(this); }
  ~main_window_shown() override { wxEvtHandler::RemoveFilter(this); }
  main_window_shown(const main_window_shown&) = delete;
  main_window_shown& operator=(const main_window_shown&) = delete;
  int FilterEvent(wxEvent& e) override {
    if (e.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(e).IsShown() &&
        dynamic_cast<CMainFrame*>(e.GetEventObject()) != nullptr) {
      shown = true;
    }
    return Event_Skip;
  }
  bool shown = false;
};

class gui_environment : public ::testing::Environment {
 public:
  void SetUp() override {
    args_ = {"test_gui", startup_file().string()};
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    int argc = static_cast<int>(args_.size());
    auto* application = new CVelmorantApp;
    // The tip of the day would wait for the user: counted instead.
    application->show_startup_tip = [] { ++g_startup_tips; };
    wxApp::SetInstance(application);
    // Scroll bars that fade in after a scroll and out again paint their window on
    // their own for a while, the longer the busier the machine: tests count a
    // window's paints, so the bars stay as they are.
    ::setenv("GTK_OVERLAY_SCROLLING", "0", 1);
    ASSERT_TRUE(wxEntryStart(argc, argv_.data()));
    wxLog::SetActiveTarget(new wxLogStderr);  // no message box for a logged error
    const main_window_shown main_window;
    ASSERT_TRUE(wxTheApp->CallOnInit());
    // The palettes' dialog items answer as cancelled: no modal dialog stops a test.
    reset_edit_dialogs();
    g_notes = &static_cast<vq::platform::recording_notifier&>(
        vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>()));
    // Started once the main window is on the screen with its first document's view
    // active, and the server's answers to what the start asked of it came through.
    ASSERT_TRUE(pump_until([&main_window] { return main_window.shown && active_view() != nullptr; }));
    handle_simulated_input();
    g_startup = look_at_startup_document();
  }
  void TearDown() override {
    close_all_documents();
    // A window is deleted once the loop is idle, after its Destroy.
    if (wxWindow* top = wxTheApp->GetTopWindow()) {
      top->Destroy();
      pump_until([top] { return wxTopLevelWindows.Find(top) == nullptr; });
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
  }

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

const auto* const g_registered = ::testing::AddGlobalTestEnvironment(new gui_environment);

}  // namespace

CVelmorantApp& app() { return wxGetApp(); }
CMainFrame& frame() { return *app().main_frame(); }
vq::platform::recording_notifier& notes() { return *g_notes; }

scoped_notes::scoped_notes(std::unique_ptr<vq::platform::recording_notifier> notifier) {
  g_notes = &static_cast<vq::platform::recording_notifier&>(vq::platform::set_notifier(std::move(notifier)));
}

scoped_notes::~scoped_notes() {
  g_notes = &static_cast<vq::platform::recording_notifier&>(
      vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>()));
}
std::filesystem::path startup_file() { return data_dir() / "render" / "quadratic_formula.vqf"; }

CVelmorantDocument* active_document() { return get_active_document(); }
CVelmorantView* active_view() { return get_active_view(); }

namespace {

// Closed documents' pages are gone at once; the page the notebook shows next
// makes its view the active one as its activation comes through.
void wait_for_closed_windows() {
  pump_until([] {
    const wxAuiNotebook* pages = frame().notebook();
    const int shown = pages->GetSelection();
    if (shown == wxNOT_FOUND) return true;
    const auto* child = dynamic_cast<const CChildFrame*>(pages->GetPage(static_cast<size_t>(shown)));
    return child == nullptr || child->view() == nullptr || active_view() == child->view();
  });
  handle_simulated_input();
}

}  // namespace

void close_all_documents() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return;
  for (wxDocument* doc : manager->GetDocumentsVector()) {
    if (auto* d = dynamic_cast<CVelmorantDocument*>(doc)) d->editor().modified = 0;
    doc->Modify(false);
  }
  manager->CloseDocuments(true);
  wait_for_closed_windows();
}

std::string document_content(CVelmorantDocument* doc) {
  std::string text;
  doc->write_native_text(text);
  const std::size_t at = text.find("\\CONTENT");
  std::string out;
  for (char c : text.substr(at == std::string::npos ? 0 : at)) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

const startup_document& startup_state() { return g_startup; }
int startup_tips_shown() { return g_startup_tips; }

void close_test_documents() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return;
  for (wxDocument* doc : manager->GetDocumentsVector()) {
    if (doc->GetFilename() == wxString(startup_file().string())) continue;
    if (auto* d = dynamic_cast<CVelmorantDocument*>(doc)) d->editor().modified = 0;
    doc->Modify(false);
    manager->CloseDocument(doc, true);
  }
  wait_for_closed_windows();
}

}  // namespace vq::test

#include <wx/uiaction.h>

#include "app/CViewCanvas.h"
#include "tests/support/simulated_input.h"

namespace vq::test {

// A new window's view is active once its window's activation has come through.
CVelmorantView* open_in_editor(const std::filesystem::path& file) {
  app().open_file(file.string());
  const auto opened = [&file] {
    CVelmorantView* view = active_view();
    return view && view->document()->GetFilename() == wxString(file.string());
  };
  return pump_until(opened) ? active_view() : nullptr;
}

CVelmorantView* new_document_view() {
  wxDocument* doc = app().OnFileNew();
  auto* view = doc ? dynamic_cast<CVelmorantView*>(doc->GetFirstView()) : nullptr;
  return view && pump_until([view] { return active_view() == view; }) ? view : nullptr;
}

bool focus_view(CVelmorantView* view) {
  if (!view || !view->canvas()) return false;
  frame().Raise();
  view->canvas()->SetFocus();
  return pump_until([view] { return wxWindow::FindFocus() == view->canvas(); });
}

void press(int key, int modifiers) {
  wxUIActionSimulator sim;
  sim.Char(key, modifiers);
  handle_simulated_input();
}

void type_text(const std::string& text) {
  wxUIActionSimulator sim;
  sim.Text(text.c_str());
  handle_simulated_input();
}

}  // namespace vq::test

#include <wx/dialog.h>
#include <wx/filedlg.h>

#include "app/command_ids.h"

namespace vq::test {

int modal_answer::Enter(wxDialog* dialog) {
  // A native file dialog keeps its caption as its message.
  const auto* files = dynamic_cast<wxFileDialog*>(dialog);
  titles.push_back((files ? files->GetMessage() : dialog->GetTitle()).utf8_string());
  return answer_;
}

std::pair<bool, bool> item_state(std::int32_t command) {
  wxUpdateUIEvent e(cmd::wx_id(command));
  e.SetEventObject(&frame());
  frame().GetEventHandler()->ProcessEvent(e);
  return {e.GetEnabled(), e.GetChecked()};
}

}  // namespace vq::test
