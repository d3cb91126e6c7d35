/*
 * Runs a dialog model test against fake services, an in-memory profile and an emptied directory of
 * its own. SetUp puts the profile in place before it resets the settings, and TearDown resets them
 * again while that profile is still there. Tests change the profile through the pointer and look
 * at the results with stored() and slurp().
 */
#pragma once
// Fake services and an in-memory profile for the dialogs' models.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "platform/memory_profile_store.h"
#include "platform/profile_store.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_env.h"

namespace vq::test {

class DialogModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fake_services();
    // set_profile takes over the unique_ptr, so the fixture only borrows the store. The cast
    // relies on getting back the object just handed in.
    profile = static_cast<vq::platform::memory_profile_store*>(
        &vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>()));
    reset_user_settings();
    reset_import_export_options();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = sandbox_dir() / "dialogs" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    reset_import_export_options();
    reset_user_settings();
    vq::platform::reset_profile();
    reset_fake_services();
  }
  std::int32_t stored(std::string_view key, std::int32_t def = -12345) const {
    return profile->get_int("VQSetting", key, def);
  }
  static std::string slurp(const std::filesystem::path& p) {
    // Binary mode keeps line ends as they are; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void spit(const std::filesystem::path& p, std::string_view bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(p, std::ios::binary) << bytes;
  }

  vq::platform::memory_profile_store* profile = nullptr;
  std::filesystem::path dir;
};

}  // namespace vq::test
