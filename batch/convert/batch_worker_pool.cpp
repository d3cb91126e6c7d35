#include "batch/convert/batch_worker_pool.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "core/services/import_export_options.h"
#include "core/services/user_settings.h"
#include "platform/profile_store.h"

// The claims lie in a memory file: a worker started by the fork server
// (batch_fork_server.h) maps it from the file it is handed.
file_claims::file_claims(size_t workers) : slots_(workers), memory_("batch-claims", bytes(workers), true) {
  if (!locate()) return;
  board_ = new (board_) board;
  for (size_t w = 0; w < workers; ++w) {
    new (taken_at_ + w) std::atomic<ticks>(0);
    new (taken_ + w) std::atomic<uint32_t>(k_none);
  }
}

file_claims::file_claims(size_t workers, int fd) : slots_(workers), memory_(fd, bytes(workers), true) { locate(); }

bool file_claims::locate() {
  if (!memory_.data()) return false;
  board_ = reinterpret_cast<board*>(memory_.data());
  taken_at_ = reinterpret_cast<std::atomic<ticks>*>(memory_.data() + k_times_at);
  taken_ = reinterpret_cast<std::atomic<uint32_t>*>(memory_.data() + k_times_at + slots_ * sizeof(std::atomic<ticks>));
  return true;
}

// What a conversion reads from the process that can change while it runs:
// the options and user settings records, and the profile they and other
// values are read from.
struct batch_worker_pool::process_state {
  const void* profile = nullptr;
  uint64_t profile_writes = 0;
  import_export_options options;
  user_settings settings;

  static process_state now() {
    return {&vq::platform::get_profile(), vq::platform::profile_write_count(), options_read_by_conversions(),
            get_user_settings()};
  }

  // The options but the Convert dialog's choices, which it keeps there for its
  // next opening and which no conversion reads (a run sends its own to its
  // workers): their change after a run (the counter after every run that
  // numbers its outputs) does not let the workers go.
  static import_export_options options_read_by_conversions() {
    import_export_options o = get_import_export_options();
    const import_export_options defaults;
    o.ConvertFileSaveAsType = defaults.ConvertFileSaveAsType;
    o.ConvertFileMacroFormat = defaults.ConvertFileMacroFormat;
    o.ConvertFileNextNumber = defaults.ConvertFileNextNumber;
    o.ConvertFileSaveLog = defaults.ConvertFileSaveLog;
    o.ConvertFileNamingMode = defaults.ConvertFileNamingMode;
    o.ConvertFileReadType = defaults.ConvertFileReadType;
    o.ConvertFileFolder = defaults.ConvertFileFolder;
    return o;
  }
  friend bool operator==(const process_state&, const process_state&) = default;
};

std::chrono::milliseconds& default_slow_file_bound() {
  static std::chrono::milliseconds bound = std::chrono::seconds(10);
  return bound;
}

batch_worker_pool::batch_worker_pool(size_t max_workers) : claims_(max_workers), exchange_(max_workers) {}

batch_worker_pool::~batch_worker_pool() { clear(); }

void batch_worker_pool::clear() {
  // All told to end before any is waited for, and all waited for within one
  // silence limit: stuck ones hold up none of the others, nor each other.
  for (kept_worker& w : idle_) {
    ::close(w.fd);
    w.fd = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + silence_limit_;
  for (kept_worker& w : idle_) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    end_worker(w.pid, w.pidfd, w.fd, std::max(left, std::chrono::milliseconds(0)));
  }
  idle_.clear();
}

size_t batch_worker_pool::ready_workers() {
  process_state now = process_state::now();
  if (!state_ || !(*state_ == now)) {
    clear();
    state_ = std::make_unique<process_state>(std::move(now));
  }
  // Workers that ended while they waited (they wait a few minutes at most).
  std::erase_if(idle_, [this](kept_worker& w) {
    if (!ended(w.pidfd)) return false;
    end_worker(w.pid, w.pidfd, w.fd);
    return true;
  });
  return idle_.size();
}

size_t batch_worker_pool::idle_in_slots(size_t slots) const {
  return static_cast<size_t>(std::count_if(idle_.begin(), idle_.end(), [&](const kept_worker& w) { return w.slot < slots; }));
}

batch_worker_pool::kept_worker batch_worker_pool::take(size_t slot) {
  for (size_t i = 0; i < idle_.size(); ++i) {
    if (idle_[i].slot != slot) continue;
    kept_worker w = std::move(idle_[i]);
    idle_.erase(idle_.begin() + static_cast<std::ptrdiff_t>(i));
    // A waiting worker sends nothing: a socket with something to read has
    // been closed by a worker that ended.
    pollfd p{w.fd, POLLIN, 0};
    if (::poll(&p, 1, 0) != 0) {
      end_worker(w.pid, w.pidfd, w.fd);
      return {};
    }
    return w;
  }
  return {};
}

void batch_worker_pool::keep(pid_t pid, vq::platform::unique_fd pidfd, int fd, size_t slot) {
  idle_.push_back({pid, std::move(pidfd), fd, slot});
}

void batch_worker_pool::close_in_child() const {
  for (const kept_worker& w : idle_) ::close(w.fd);
}

bool batch_worker_pool::ended(const vq::platform::unique_fd& pidfd) {
  if (!pidfd.valid()) return true;
  pollfd p{pidfd.get(), POLLIN, 0};
  int ready;
  do ready = ::poll(&p, 1, 0);
  while (ready < 0 && errno == EINTR);
  return ready != 0;
}

void batch_worker_pool::kill_worker(const vq::platform::unique_fd& pidfd) {
  if (pidfd.valid()) ::syscall(SYS_pidfd_send_signal, pidfd.get(), SIGKILL, nullptr, 0);
}

void batch_worker_pool::end_worker(pid_t& pid, vq::platform::unique_fd& pidfd, int& fd,
                                   std::chrono::milliseconds limit) {
  if (fd >= 0) ::close(fd);
  fd = -1;
  pid = -1;
  if (!pidfd.valid()) return;
  // A worker that does not end in time is stuck: killed, it ends at once.
  // Its end is seen whether this process or the fork server started it.
  const auto bound = std::min<std::chrono::milliseconds::rep>(limit.count(), INT32_MAX);
  const auto wait_for_end = [&] {
    pollfd p{pidfd.get(), POLLIN, 0};
    int ready = -1;
    do ready = ::poll(&p, 1, static_cast<int>(bound));
    while (ready < 0 && errno == EINTR);
    return ready == 1;
  };
  if (!wait_for_end()) {
    kill_worker(pidfd);
    wait_for_end();
  }
  // Only a worker this process forked is its to collect: the fork server's
  // answers that it is not this process's child.
  siginfo_t info{};
  while (::waitid(P_PIDFD, static_cast<id_t>(pidfd.get()), &info, WEXITED) < 0 &&
         errno == EINTR) {
  }
  pidfd.close();
}
