#include "platform/wx/xdg_shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

namespace {

int in_flight = 0;

// Reads the one byte that tells how xdg-open ended, then goes. The toolkit may
// call it once more in the same turn (for an error beside the input), so it
// goes only after that turn.
class opening_watch : public wxEventLoopSourceHandler {
 public:
  opening_watch(int fd, std::function<void()> not_opened) : fd_(fd), not_opened_(std::move(not_opened)) {}
  void start() {
    ++in_flight;
    source_ = wxEventLoopBase::AddSourceForFD(fd_, this, wxEVENT_SOURCE_INPUT);
    if (!source_) finish(true);  // nothing to watch with: no report
  }
  void OnReadWaiting() override {
    unsigned char opened = 0;
    ssize_t got = 0;
    do {
      got = ::read(fd_, &opened, 1);
    } while (got < 0 && errno == EINTR);
    finish(got == 1 && opened == 1);
  }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override { finish(false); }

 private:
  void finish(bool opened) {
    if (done_) return;
    done_ = true;
    --in_flight;
    delete source_;
    source_ = nullptr;
    ::close(fd_);
    if (!opened && not_opened_) not_opened_();
    if (wxTheApp) wxTheApp->CallAfter([this] { delete this; });
  }
  int fd_;
  std::function<void()> not_opened_;
  wxEventLoopSource* source_ = nullptr;
  bool done_ = false;
};

}  // namespace

int xdg_shell::openings_in_flight() { return in_flight; }

bool xdg_shell::open(std::string_view address, std::function<void()> not_opened) {
  if (address.empty()) return false;
  std::string program = "xdg-open";
  std::string arg(address);
  char* argv[] = {program.data(), arg.data(), nullptr};
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  // The program that opens the page belongs to nobody here: the first child
  // ends at once, and its child waits for xdg-open and writes 1 when it
  // succeeded, 0 otherwise. The window never waits for a browser.
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    if (::fork() == 0) {
      const pid_t opener = ::fork();
      if (opener == 0) {
        ::execvp(argv[0], argv);
        ::_exit(127);
      }
      int status = 0;
      while (opener > 0 && ::waitpid(opener, &status, 0) < 0 && errno == EINTR) {
      }
      const unsigned char opened = opener > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
      [[maybe_unused]] const ssize_t written = ::write(report[1], &opened, 1);
      ::_exit(0);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ::close(report[0]);
    return false;
  }
  (new opening_watch(report[0], std::move(not_opened)))->start();
  return true;
}
