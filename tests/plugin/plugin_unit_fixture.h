#pragma once
// A test of the plug-in's routines themselves (the plug-in's code linked into
// the test): an in-memory host with its own folders is the session, and the
// plug-in's globals start fresh.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "plugin/host/memory/MemoryHost.h"
#include "plugin/plugin_globals.h"
#include "plugin/plugin_session.h"
#include "tests/support/test_env.h"

namespace vq::test {

class PluginUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> serial{0};
    root = sandbox_dir() / ("unit-" + std::to_string(++serial));
    std::filesystem::create_directories(root / "Documents");
    std::filesystem::create_directories(root / "app");
    host.files().documents_folder = (root / "Documents").string();
    host.files().application_folder = (root / "app").string();
    host.clock().SetLocalTime({2026, 3, 3, 10, 20, 30});
    reset_globals();
    set_vq_session(&host);
  }
  void TearDown() override {
    globals().jobs.release_all_jobs();
    set_vq_session(nullptr);
    reset_globals();
  }
  std::string write(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path root;
  MemoryHost host;
};

}  // namespace vq::test
