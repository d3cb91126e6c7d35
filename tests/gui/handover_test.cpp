#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include <wx/docview.h>

#include "app/CVelmorantDocument.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

extern char** environ;

namespace {

using namespace vq::test;

// Starts the real program with the arguments; its process id, or -1.
pid_t start_program(const std::vector<std::string>& args) {
  std::vector<std::string> all{VQ_APP_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The second start is a short-lived helper: its leak report is not this test's subject.
  std::vector<std::string> env_text{"ASAN_OPTIONS=detect_leaks=0"};
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env_text.emplace_back(*e);
  }
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) == 0 ? pid : -1;
}

bool is_open(const std::filesystem::path& file) {
  for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    if (doc->GetFilename() == wxString(file.string())) return true;
  }
  return false;
}

TEST(Handover, TheDesktopsOpenGoesToTheRunningEditor) {
  const std::filesystem::path file = data_dir() / "render" / "nested_scripts.vqf";
  ASSERT_FALSE(is_open(file));
  const pid_t second = start_program({"/dde", file.string()});
  ASSERT_GT(second, 0);
  // The running editor opens the file while the second start waits for its answer.
  int status = 0;
  bool ended = false;
  EXPECT_TRUE(pump_until([&] {
    ended = ended || waitpid(second, &status, WNOHANG) == second;
    return ended && is_open(file);
  }));
  if (!ended) {
    kill(second, SIGKILL);
    waitpid(second, &status, 0);
  }
  EXPECT_TRUE(is_open(file));
  EXPECT_TRUE(ended);  // the second start ended instead of opening a window of its own
}

}  // namespace
