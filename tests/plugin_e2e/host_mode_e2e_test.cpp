// The plug-in and the real VelmorantPro in host mode: a style set applied to a
// placed equation goes to the editor and comes back as the editor's EPS. Both
// builds of the plug-in (CC 2018 and CC 2017) pass the editor's handshake.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <thread>

#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "plugin/host/memory/MemoryHost.h"
#include "tests/support/process_stat.h"
#include "tests/support/test_env.h"

extern char** environ;

namespace vq::test {
namespace {

namespace fs = std::filesystem;

using vq::test::read_file;

int free_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

// Whether something listens on the loopback port (without connecting to it).
bool listening(int port) {
  std::ifstream tcp("/proc/net/tcp");
  char wanted[16];
  std::snprintf(wanted, sizeof wanted, ":%04X", port);
  for (std::string line; std::getline(tcp, line);) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    if (local.size() > 5 && local.substr(local.size() - 5) == wanted && state == "0A") return true;
  }
  return false;
}

// The editor's leaks are not this test's subject, nor how soon a busy machine
// lets the plug-in answer: the editor waits two minutes for each message, where
// a user's editor waits seconds.
std::vector<std::string> editor_environment() {
  std::vector<std::string> env{"ASAN_OPTIONS=detect_leaks=0", "VQ_HOST_LINK_WAIT_MS=120000"};
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (!entry.starts_with("ASAN_OPTIONS=") && !entry.starts_with("VQ_HOST_LINK_WAIT_MS=")) env.emplace_back(*e);
  }
  return env;
}

pid_t start_editor(int port) {
  std::string program = VQ_APP_BINARY;
  std::string parameter = "-Indesign:" + std::to_string(port);
  char* argv[] = {program.data(), parameter.data(), nullptr};
  std::vector<std::string> env_text = editor_environment();
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawn(&pid, argv[0], nullptr, nullptr, argv, env.data()) == 0 ? pid : -1;
}

std::string equation_eps() {
  const std::string native = read_file(data_dir() / "native" / "compact.vqf");
  std::string digits, block;
  pack_native_text(native, digits);
  write_eps_data_block(digits, block);
  return "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0.000 0.000 10.000 12.000\r%%Baseline: 9.000\r" + block +
         "%%EndComments\r/SHOWBSLINE 0 def\r";
}

struct plugin_build {
  const char* name;
  const char* library;
};

class HostModeEditor : public ::testing::TestWithParam<plugin_build> {};

// Bounds a wait on an editor by its work, not by the clock: a busy machine runs it
// slowly, but it gains processor time all along. Only so that an editor that hangs
// cannot hang the test: one that used five minutes of processor time, or none for
// five minutes (a loop, a lock), or is gone, is given up on.
class editor_work_bound {
 public:
  explicit editor_work_bound(pid_t editor) : editor_(editor), first_(process_cpu_ticks(editor)), last_(first_) {}
  bool passed() {
    const long long ticks = process_cpu_ticks(editor_);
    const auto now = std::chrono::steady_clock::now();
    if (ticks < 0) return true;
    if (ticks != last_) {
      last_ = ticks;
      last_change_ = now;
    }
    return ticks - first_ > 300 * ::sysconf(_SC_CLK_TCK) || now - last_change_ > std::chrono::minutes(5);
  }

 private:
  pid_t editor_;
  long long first_;
  long long last_;
  std::chrono::steady_clock::time_point last_change_ = std::chrono::steady_clock::now();
};

// Waits until the editor listens on the port (true) or has ended or hung (false).
bool wait_listening(int port, pid_t editor) {
  editor_work_bound bound(editor);
  int status = 0;
  while (!listening(port)) {
    if (editor > 0 && ::waitpid(editor, &status, WNOHANG) == editor) return listening(port);
    if (bound.passed()) return listening(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

TEST_P(HostModeEditor, AStyleSetComesBackAsTheEditorsEps) {
  // A host-mode editor already runs: the job's own start hands its port to it.
  const int first_port = free_port();
  const pid_t editor = start_editor(first_port);
  ASSERT_GT(editor, 0);
  ASSERT_TRUE(wait_listening(first_port, editor)) << "the editor did not start";

  const fs::path root = sandbox_dir() / (std::string("host-mode-") + GetParam().name);
  fs::create_directories(root / "Documents");
  fs::create_directories(root / "work/Report.eqdb");
  MemoryHost host;
  host.files().documents_folder = (root / "Documents").string();
  host.files().application_folder = root.string();
  // The job's start returns once the running editor has taken the port over: the
  // plug-in's few connection attempts do not race a start slowed by a busy machine.
  bool handed_over = false;
  int second_status = -1;  // the job's own start's exit status
  host.shell().hook = [&](const std::string& program, const std::string& parameters) {
    constexpr std::string_view prefix = "-Indesign:";
    if (program != VQ_APP_BINARY || parameters.rfind(prefix, 0) != 0) return 2;
    const int port = std::atoi(parameters.c_str() + prefix.size());
    const pid_t second = start_editor(port);
    if (second <= 0) return 2;
    // It hands the port over and ends (or is ended once it hung).
    int status = 0;
    editor_work_bound bound(second);
    while (::waitpid(second, &status, WNOHANG) == 0) {
      if (bound.passed()) {
        ::kill(second, SIGKILL);
        ::waitpid(second, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (WIFEXITED(status)) second_status = WEXITSTATUS(status);
    handed_over = wait_listening(port, editor);
    return 42;
  };
  std::string error;
  ASSERT_TRUE(host.Load(GetParam().library, &error)) << error;
  host.actions().Perform(0x7D20C);
  host.dialogs().Type(0x7D208, VQ_APP_BINARY);
  ASSERT_EQ(host.dialogs().Confirm(), 0u);

  const fs::path source = root / "work/Report.eqdb/eq.eps";
  std::ofstream(source, std::ios::binary) << equation_eps();
  MemoryDocument* doc = host.docs().OpenDocument((root / "work/Report.indd").string());
  const UID frame = doc->AddGraphicFrame(doc->Pages(doc->Spreads()[0])[0], source.string());
  host.selection().SelectItems({UIDRef(doc, frame)});
  host.RebuildDynamicMenus();
  host.actions().Perform(0x7D233);  // "Factory Setting"
  // The job waits on the running editor: as long as that one works, so does the job.
  editor_work_bound job_bound(editor);
  bool ended = false;
  while (!(ended = host.RunUntil([&] { return host.tasks().ActiveCount() == 0; }, std::chrono::seconds(10))) &&
         !job_bound.passed()) {
  }
  std::vector<std::string> alerts;
  for (const RecordedAlert& a : host.alerts().Take()) alerts.push_back(a.text);

  ::kill(editor, SIGTERM);
  int status = 0;
  for (int i = 0; i < 50 && ::waitpid(editor, &status, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (::waitpid(editor, &status, WNOHANG) == 0) {
    ::kill(editor, SIGKILL);
    ::waitpid(editor, &status, 0);
  }
  host.Unload();

  ASSERT_TRUE(ended) << "the job did not end";
  EXPECT_TRUE(handed_over) << "the running editor did not take the port over";
  EXPECT_EQ(second_status, 0) << "the start that handed its port over did not end successfully";
  EXPECT_EQ(alerts, std::vector<std::string>{});
  const fs::path placed = doc->LinkedPath(frame);
  EXPECT_NE(placed, source);
  EXPECT_EQ(placed.parent_path(), root / "work/Report.eqdb");
  const std::string eps = read_file(placed);
  EXPECT_NE(eps.find("%%BoundingBox: "), std::string::npos);
  std::string digits, native;
  ASSERT_TRUE(extract_eps_native_data(eps, digits));
  ASSERT_TRUE(unarmour_native_text(digits, native));
  EXPECT_NE(native.find("\\C(k)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Builds, HostModeEditor,
                         ::testing::Values(plugin_build{"CC2018", VQ_PLUGIN_LIBRARY},
                                           plugin_build{"CC2017", VQ_PLUGIN_LIBRARY_CC17}),
                         [](const ::testing::TestParamInfo<plugin_build>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vq::test
