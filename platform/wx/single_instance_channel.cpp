/*
 * An flock on a file picks the first process, and a Unix-domain socket carries later starts'
 * messages to it. There acquire() starts a thread in serve(), which takes one connection at a
 * time; answer() reads the message to its end, has the handler run through the runner and replies
 * only if the runner returned true. In a later process send() writes the message and waits for
 * that reply. The destructor joins the thread before it closes the descriptors the thread polls.
 */
#include "platform/wx/single_instance_channel.h"

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/file_descriptor.h"
#include "platform/paths.h"

namespace {

constexpr std::string_view k_answer = "OK\n";

bool fill_address(const std::filesystem::path& path, sockaddr_un& a) {
  const std::string p = path.string();
  // The terminating zero must fit too: with Linux's 108-byte sun_path, 107 characters pass and 108
  // are refused.
  if (p.size() >= sizeof a.sun_path) return false;
  a = sockaddr_un{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, p.c_str(), p.size() + 1);
  return true;
}

// Waits for `events` on fd until the deadline; false on time-out or error.
bool wait_for(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Worked out anew on each pass, so a signal that interrupts poll does not lengthen the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    return r > 0;
  }
}

}  // namespace

single_instance_channel::single_instance_channel(std::string name) : name_(std::move(name)) {}

single_instance_channel::~single_instance_channel() {
  if (thread_.joinable()) {
    // serve() polls without a time limit; this byte wakes it. The join still waits for an answer
    // under way.
    const char stop = 1;
    [[maybe_unused]] const auto n = ::write(stop_pipe_[1], &stop, 1);
    thread_.join();
  }
  for (int fd : {stop_pipe_[0], stop_pipe_[1]}) {
    if (fd >= 0) ::close(fd);
  }
  // The socket file goes while the lock is still held: afterwards another start could bind the
  // same path and lose its socket to this removal.
  if (listen_fd_ >= 0) {
    ::close(listen_fd_);
    std::error_code ignored;
    std::filesystem::remove(socket_path(), ignored);
  }
  if (lock_fd_ >= 0) ::close(lock_fd_);  // releases the lock
}

std::filesystem::path single_instance_channel::runtime_folder() {
  const char* env = std::getenv("XDG_RUNTIME_DIR");
  if (env && *env == '/') return env;
  return vq::platform::temp_dir();
}

std::filesystem::path single_instance_channel::lock_path() const {
  return runtime_folder() / ("VelmorantPro-" + name_ + ".lock");
}

std::filesystem::path single_instance_channel::socket_path() const {
  return runtime_folder() / ("VelmorantPro-" + name_ + ".sock");
}

single_instance_channel::ui_runner single_instance_channel::waiting_runner(
    ui_poster post, std::chrono::milliseconds timeout) {
  struct wait_state {
    std::mutex m;
    std::condition_variable done_cv;
    bool done = false;
  };
  return [post = std::move(post), timeout](std::function<void()> task) {
    auto state = std::make_shared<wait_state>();
    post([state, task = std::move(task)] {
      task();
      std::lock_guard lock(state->m);
      state->done = true;
      state->done_cv.notify_one();
    });
    std::unique_lock lock(state->m);
    // The predicate covers a task that ran before the wait began: its notification is past, but
    // `done` is set.
    return state->done_cv.wait_for(lock, timeout, [&] { return state->done; });
  };
}

bool single_instance_channel::acquire(ui_runner run_on_ui, handler h) {
  lock_fd_ = ::open(lock_path().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_fd_ < 0) return true;  // no lock can be had: run alone, nobody to hand over to
  // The kernel drops the lock when the process ends, even by a crash, so a lock file left behind
  // blocks nobody.
  if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lock_fd_);
    lock_fd_ = -1;
    return false;
  }
  sockaddr_un a;
  // From here on failures still return true: the lock is held, only no thread listens.
  if (!fill_address(socket_path(), a) || ::pipe2(stop_pipe_, O_CLOEXEC) != 0) return true;
  listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) return true;
  ::unlink(a.sun_path);  // a socket left by a start that crashed; the lock says it is ours now
  // The socket file is created for its owner alone; the mask belongs to the whole process, so it
  // is put back at once.
  const mode_t old_mask = ::umask(0077);
  const bool bound = ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::umask(old_mask);
  if (!bound || ::listen(listen_fd_, 4) != 0) {
    ::close(listen_fd_);
    listen_fd_ = -1;
    return true;
  }
  // Both are set before the thread starts, because it reads them without a lock.
  run_on_ui_ = std::move(run_on_ui);
  handler_ = std::move(h);
  thread_ = std::thread([this] { serve(); });
  return true;
}

void single_instance_channel::serve() {
  for (;;) {
    pollfd p[2] = {{listen_fd_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (p[1].revents) return;
    if (!(p[0].revents & POLLIN)) continue;
    const int c = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) continue;
    answer(c);
    ::close(c);
  }
}

void single_instance_channel::answer(int c) {
  // The message ends when the sender closes its side; it may take 5 s at most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::string message;
  char buf[4096];
  for (;;) {
    if (!wait_for(c, POLLIN, deadline)) return;
    const ssize_t n = ::recv(c, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return;
    if (n == 0) break;
    // Exactly 65536 bytes pass; one more ends the connection without an answer, and send() returns
    // false.
    if (message.size() + static_cast<std::size_t>(n) > k_max_message) return;
    message.append(buf, static_cast<std::size_t>(n));
  }
  const handler h = handler_;
  if (!run_on_ui_([h, message] { h(message); })) return;
  ::send(c, k_answer.data(), k_answer.size(), MSG_NOSIGNAL);
}

bool single_instance_channel::send(std::string_view message, std::chrono::milliseconds timeout) const {
  if (message.size() > k_max_message) return false;
  sockaddr_un a;
  if (!fill_address(socket_path(), a)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && vq::platform::send_all(fd, message);
  // Half-closing marks the message's end: answer() reads until recv gives 0, while the reply can
  // still come back.
  if (ok) ::shutdown(fd, SHUT_WR);
  std::string reply;
  char buf[16];
  while (ok && wait_for(fd, POLLIN, deadline)) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    reply.append(buf, static_cast<std::size_t>(n));
    if (reply.size() >= k_answer.size()) break;
  }
  ::close(fd);
  return ok && reply == k_answer;
}
