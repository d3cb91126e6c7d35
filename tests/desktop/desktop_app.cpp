#include "tests/desktop/desktop_app.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "app/CMainFrame.h"
#include "app/CVelmorantApp.h"
#include "tests/desktop/desktop_session.h"
#include "tests/support/test_env.h"
#include "tests/support/toolkit_messages.h"

namespace vq::test {
namespace {

constexpr int k_gtk_response_ok = -5;

std::vector<std::string> g_warnings;
std::vector<startup_dialog> g_dialogs;

// Keeps the modal dialogs that are up, newest last; lets each of them show.
class open_dialogs : public wxModalDialogHook {
 public:
  open_dialogs() { Register(); }
  ~open_dialogs() override { Unregister(); }
  std::vector<wxDialog*> up;

 protected:
  int Enter(wxDialog* dialog) override {
    up.push_back(dialog);
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override { std::erase(up, dialog); }
};

// Measures the newest dialog once the window manager has placed it, then answers it.
class dialog_watch : public wxTimer {
 public:
  explicit dialog_watch(open_dialogs& dialogs) : dialogs_(dialogs) { Start(40); }
  void Notify() override {
    if (dialogs_.up.empty()) return;
    wxDialog* dialog = dialogs_.up.back();
    const screen_window w = find_window(dialog->GetTitle().utf8_string());
    const bool settled = w.width > 0 && w.x == last_.x && w.y == last_.y && w.width == last_.width;
    last_ = w;
    if (!settled) return;
    g_dialogs.push_back({w, find_window("VelmorantPro v8.4 for InDesign"), active_window_title()});
    last_ = {};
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

 private:
  open_dialogs& dialogs_;
  screen_window last_;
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
    dialogs_ = std::make_unique<open_dialogs>();
    watch_ = std::make_unique<dialog_watch>(*dialogs_);
    ASSERT_TRUE(wxTheApp->CallOnInit());
    // The failed open's message, then the tip of the day.
    pump_until([] { return g_dialogs.size() >= 2; });
    pump(std::chrono::milliseconds(300));
    g_warnings = startup_warnings.lines();
  }
  void TearDown() override {
    watch_.reset();
    if (wxTheApp == nullptr) {  // the desktop or the application never started
      dialogs_.reset();
      desktop_.reset();
      return;
    }
    if (wxDocManager* manager = wxDocManager::GetDocumentManager()) {
      for (wxDocument* doc : manager->GetDocumentsVector()) doc->Modify(false);
      manager->CloseDocuments(true);
    }
    if (wxWindow* top = wxTheApp->GetTopWindow()) top->Destroy();
    pump(std::chrono::milliseconds(50));
    wxTheApp->OnExit();
    wxEntryCleanup();
    dialogs_.reset();
    desktop_.reset();
  }

 private:
  std::unique_ptr<desktop_session> desktop_;
  std::unique_ptr<open_dialogs> dialogs_;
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
