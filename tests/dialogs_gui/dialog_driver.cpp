/*
 * Starts the GUI toolkit once for the test program and gives each dialog test fake services, an
 * in-memory profile and reset settings. The environment is registered during static
 * initialisation, so it is in place before the tests run; the fixture's SetUp and TearDown then
 * bracket each test.
 */
#include "tests/dialogs_gui/dialog_driver.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/init.h>
#include <wx/log.h>

#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "platform/notifier.h"
#include "platform/profile_store.h"
#include "tests/support/fake_services.h"

namespace vq::test {
namespace {

class toolkit_environment : public ::testing::Environment {
 public:
  void SetUp() override {
    args_ = {"test_dialogs_gui"};
    // argv_ points into the strings of args_, which therefore must not change afterwards.
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    int argc = static_cast<int>(args_.size());
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv_.data()));
    wxLog::SetActiveTarget(new wxLogStderr);
    ASSERT_TRUE(wxTheApp->CallOnInit());
  }
  void TearDown() override {
    wxTheApp->OnExit();
    wxEntryCleanup();
  }

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

const auto* const g_registered = ::testing::AddGlobalTestEnvironment(new toolkit_environment);

}  // namespace

void DialogTest::SetUp() {
  notes = install_fake_services();
  profile = static_cast<vq::platform::memory_profile_store*>(
      &vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>()));
  reset_user_settings();
  reset_import_export_options();
}

void DialogTest::TearDown() {
  // Undoes SetUp in reverse, so the settings are reset while the memory profile and fake services
  // are still installed.
  reset_import_export_options();
  reset_user_settings();
  vq::platform::reset_profile();
  reset_fake_services();
}

}  // namespace vq::test
