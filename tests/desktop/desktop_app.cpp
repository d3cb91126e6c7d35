#include "tests/desktop/desktop_app.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantApp.h"
#include "tests/desktop/desktop_session.h"
#include "tests/support/simulated_input.h"
#include "tests/support/test_env.h"
#include "tests/support/toolkit_messages.h"

namespace vq::test {
namespace {

constexpr int k_gtk_response_ok = -5;

std::vector<std::string> g_warnings;
std::vector<startup_dialog> g_dialogs;

constexpr const char* k_main_title = "VelmorantPro v8.4 for InDesign";

// Keeps the modal dialogs that are up, newest last, and lets each of them show;
// measures the newest once the window manager has placed it and given it the
// focus, then answers it. It looks each time the manager changes its lists of
// windows or its active window, inside whichever loop runs (a native box runs the
// toolkit's own), and gives up waiting a minute after the dialog came.
class dialog_watch : public wxModalDialogHook, public wxEventLoopSourceHandler {
 public:
  dialog_watch() {
    Register();
    if (root_.descriptor() >= 0) {
      source_.reset(wxEventLoopBase::AddSourceForFD(root_.descriptor(), this, wxEVENT_SOURCE_INPUT));
    }
    give_up_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { look(true); });
  }
  ~dialog_watch() override {
    give_up_.Stop();
    source_.reset();
    Unregister();
  }
  bool none_up() const { return up_.empty(); }

 protected:
  int Enter(wxDialog* dialog) override {
    up_.push_back(dialog);
    give_up_.StartOnce(60000);
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    std::erase(up_, dialog);
    if (answered_ == dialog) answered_ = nullptr;
  }
  void OnReadWaiting() override {
    if (root_.changed()) look(false);
  }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}

 private:
  void look(bool given_up) {
    if (up_.empty() || up_.back() == answered_) return;
    wxDialog* dialog = up_.back();
    const std::string title = dialog->GetTitle().utf8_string();
    if (!given_up && (find_window(title).width == 0 || active_window_title() != title)) return;
    // The manager has done what the program asked of it before: the place is final.
    window_manager_caught_up(wxGetX11Display());
    g_dialogs.push_back({find_window(title), find_window(k_main_title), active_window_title()});
    give_up_.Stop();
    answered_ = dialog;
    if (dynamic_cast<wxMessageDialog*>(dialog) != nullptr) {
      // A native message box runs the toolkit's own loop: the toolkit's answer ends it.
      using response_function = void (*)(void*, int);
      if (auto respond = reinterpret_cast<response_function>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"))) {
        respond(dialog->GetHandle(), k_gtk_response_ok);
      }
    } else {
      dialog->EndModal(wxID_CANCEL);
    }
  }

  std::vector<wxDialog*> up_;
  const wxDialog* answered_ = nullptr;
  root_property_watch root_;
  std::unique_ptr<wxEventLoopSource> source_;
  wxTimer give_up_;
};

class desktop_environment : public ::testing::Environment {
 public:
  void SetUp() override {
    desktop_ = std::make_unique<desktop_session>(1280, 1024);
    ASSERT_TRUE(desktop_->ready()) << "no X server with a window manager (Xvfb, openbox)";
    const toolkit_messages startup_warnings;
    std::ofstream(missing_startup_file(), std::ios::binary) << "not an equation";
    args_ = {"test_desktop", (data_dir() / "render" / "quadratic_formula.vqf").string(), missing_startup_file()};
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    int argc = static_cast<int>(args_.size());
    wxApp::SetInstance(new CVelmorantApp);
    ASSERT_TRUE(wxEntryStart(argc, argv_.data()));
    wxLog::SetActiveTarget(new wxLogStderr);
    watch_ = std::make_unique<dialog_watch>();
    ASSERT_TRUE(wxTheApp->CallOnInit());
    // The failed open's message, then the tip of the day; the start is over once
    // both are closed and the manager has given the main window the focus back.
    pump_until([] { return g_dialogs.size() >= 2; });
    pump_until([this] { return watch_->none_up() && active_window_title() == k_main_title; });
    window_manager_caught_up(wxGetX11Display());
    handle_simulated_input();
    g_warnings = startup_warnings.lines();
  }
  void TearDown() override {
    watch_.reset();
    if (wxTheApp == nullptr) {  // the desktop or the application never started
      desktop_.reset();
      return;
    }
    if (wxDocManager* manager = wxDocManager::GetDocumentManager()) {
      for (wxDocument* doc : manager->GetDocumentsVector()) doc->Modify(false);
      manager->CloseDocuments(true);
    }
    // A window is deleted once the loop is idle, after its Destroy.
    if (wxWindow* top = wxTheApp->GetTopWindow()) {
      top->Destroy();
      pump_until([top] { return wxTopLevelWindows.Find(top) == nullptr; });
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    desktop_.reset();
  }

 private:
  std::unique_ptr<desktop_session> desktop_;
  std::unique_ptr<dialog_watch> watch_;
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

const auto* const g_registered = ::testing::AddGlobalTestEnvironment(new desktop_environment);

}  // namespace

CMainFrame& frame() { return *wxGetApp().main_frame(); }
const std::vector<std::string>& toolkit_warnings() { return g_warnings; }
const std::vector<startup_dialog>& startup_dialogs() { return g_dialogs; }
std::string missing_startup_file() { return (sandbox_dir() / "home" / "not an equation.vqf").string(); }

}  // namespace vq::test
