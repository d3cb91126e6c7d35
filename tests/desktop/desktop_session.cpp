#include "tests/desktop/desktop_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "tests/desktop/x_windows.h"

namespace vq::test {
namespace {

// Starts a program with its output discarded (a pipe left open to it would keep
// whoever reads this process's output waiting). It ends when this process ends,
// however this process ends. `keep_fd` stays open in it.
pid_t spawn(std::vector<std::string> args, int keep_fd = -1) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(1);
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  for (int fd = 3; fd < 1024; ++fd) {
    if (fd != keep_fd) close(fd);
  }
  execvp(argv[0], argv.data());
  _exit(127);
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Its descriptor is readable once it has ended; it is given two seconds, then killed.
  if (const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); ended >= 0) {
    pollfd p{ended, POLLIN, 0};
    ::poll(&p, 1, 2000);
    ::close(ended);
  }
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) return;
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
}

}  // namespace

desktop_session::desktop_session(int width, int height) {
  // A server or window manager that ends before it is up is started again (servers
  // starting at once on a busy machine can clash over their keymaps) before the
  // tests give up on the desktop; one that is slow is waited for.
  constexpr int attempts = 5;
  for (int attempt = 0; attempt < attempts && !ready_; ++attempt) {
    if (attempt > 0) end();
    ready_ = start(width, height);
  }
}

bool desktop_session::start(int width, int height) {
  // The server writes its display number on a pipe once it accepts clients.
  int fds[2];
  if (pipe(fds) != 0) return false;
  server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                   std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                  fds[1]);
  close(fds[1]);
  // Only the server holds the pipe's other end: it ends in a number, or at once when the server ends.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (server_ > 0 && poll(&p, 1, -1) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) return false;
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  manager_ = spawn({"openbox", "--sm-disable"});
  return manager_ > 0 && wait_for_window_manager(manager_);
}

void desktop_session::end() {
  stop(manager_);
  stop(server_);
  manager_ = server_ = -1;
  display_.clear();
}

desktop_session::~desktop_session() { end(); }

}  // namespace vq::test
