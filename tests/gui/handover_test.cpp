#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <wx/docview.h>

#include "app/CVelmorantDocument.h"
#include "platform/wx/single_instance_channel.h"
#include "tests/gui/gui_app.h"
#include "tests/support/test_env.h"

extern char** environ;

namespace {

using namespace vq::test;

// Starts the real program with the arguments, its standard error written to
// `errors` when one is given; its process id, or -1.
pid_t start_program(const std::vector<std::string>& args, const std::filesystem::path& errors = {}) {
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!errors.empty()) posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// Waits (pumping the editor's events) until `pid` ends: its exit status, or -1
// when it had to be killed.
int exit_status(pid_t pid) {
  int status = 0;
  bool ended = false;
  pump_until([&] { return ended = ended || waitpid(pid, &status, WNOHANG) == pid; });
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
  // The running editor opens the file while the second start waits for its
  // answer; the second then ends, successfully, instead of opening a window of its own.
  EXPECT_EQ(exit_status(second), 0);
  EXPECT_TRUE(pump_until([&] { return is_open(file); }));
}

// A host-mode start whose running editor does not take its port ends with a
// failure and says why; it does not become a second host-mode editor.
TEST(Handover, AHostModeStartNobodyTakesTheLinkFromFailsAndSaysWhy) {
  // The lock of a host-mode editor that listens on no channel (one still starting, or ending).
  const single_instance_channel host("host");
  const int lock = ::open(host.lock_path().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  const std::filesystem::path errors = sandbox_dir() / "host_handover_errors.txt";
  const pid_t second = start_program({"-Indesign:10077"}, errors);
  ASSERT_GT(second, 0);
  EXPECT_EQ(exit_status(second), 1);
  ::close(lock);
  const std::string said = read_file(errors);
  EXPECT_NE(said.find("VelmorantPro: the editor already running in host mode did not take the link on port 10077\n"),
            std::string::npos)
      << said;
}

}  // namespace
