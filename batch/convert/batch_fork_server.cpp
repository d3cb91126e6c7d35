#include "batch/convert/batch_fork_server.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "batch/convert/batch_warm_up.h"
#include "batch/convert/batch_worker_channel.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/busy_silence.h"
#include "import/word/office_math_exchange.h"
#include "platform/file_descriptor.h"
#include "platform/forked_heap.h"

namespace {

// What the program tells the fork server for each worker, with the worker's
// socket, the claims' and the exchange's memory files attached; the run
// message follows. The answer is the worker's process id, -1 when none
// started. A request without files only readies the fork server for the run:
// the answer is 0.
struct request_head {
  uint32_t slot = 0;
  int32_t core = -1;
  uint64_t claim_slots = 0;
  uint64_t exchange_slots = 0;
  uint64_t exchange_room = 0;
  uint32_t run_size = 0;
};
constexpr int k_request_fds = 3;

// The program's side: its end of the fork server's socket.
struct server_link {
  pid_t pid = -1;
  int fd = -1;
  pid_t owner = -1;  // the process that started it: a process forked from that one has none
  std::mutex asking;
};

server_link& link() {
  static server_link* l = new server_link;  // used up to the program's very end
  return *l;
}

bool ours(const server_link& l) { return l.fd >= 0 && l.owner == ::getpid(); }

// Collects the fork server's workers that ended, by waiting for them (where
// ignoring the signal would let them go uncounted): what each spent is then
// counted as the fork server's children's, which is where a benchmark of a
// run reads it.
void collect_workers(int) {
  const int saved = errno;
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  errno = saved;
}

// The fork server is gone, or did not answer: it is ended and collected.
void forget(server_link& l) {
  if (l.fd >= 0) ::close(l.fd);
  l.fd = -1;
  if (l.pid > 0 && l.owner == ::getpid()) {
    ::kill(l.pid, SIGKILL);
    while (::waitpid(l.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  l.pid = -1;
}

// Sends `size` bytes from `data` on socket `fd` with `files` attached (none
// when empty); false once the peer is gone.
bool send_with_files(int fd, const void* data, size_t size, const std::vector<int>& files) {
  char control[CMSG_SPACE(sizeof(int) * k_request_fds)] = {};
  if (files.size() > k_request_fds) return false;
  iovec part{const_cast<void*>(data), size};
  msghdr m{};
  m.msg_iov = &part;
  m.msg_iovlen = 1;
  if (!files.empty()) {
    m.msg_control = control;
    m.msg_controllen = CMSG_SPACE(sizeof(int) * files.size());
    cmsghdr* c = CMSG_FIRSTHDR(&m);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof(int) * files.size());
    std::memcpy(CMSG_DATA(c), files.data(), sizeof(int) * files.size());
  }
  ssize_t sent;
  do sent = ::sendmsg(fd, &m, MSG_NOSIGNAL);
  while (sent < 0 && errno == EINTR);
  if (sent <= 0) return false;
  return static_cast<size_t>(sent) == size ||
         vq::platform::send_all(fd, std::string_view(static_cast<const char*>(data) + sent, size - static_cast<size_t>(sent)));
}

// Reads `size` bytes into `data` from socket `fd`, and the files attached
// (up to `files`' size; the others -1), which close on exec; false once the
// peer is gone.
template <size_t N>
bool receive_with_files(int fd, void* data, size_t size, int (&files)[N]) {
  std::fill(std::begin(files), std::end(files), -1);
  char control[CMSG_SPACE(sizeof(int) * N)];
  iovec part{data, size};
  msghdr m{};
  m.msg_iov = &part;
  m.msg_iovlen = 1;
  m.msg_control = control;
  m.msg_controllen = sizeof control;
  ssize_t n;
  do n = ::recvmsg(fd, &m, MSG_CMSG_CLOEXEC);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return false;
  for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    const size_t count = std::min<size_t>((c->cmsg_len - CMSG_LEN(0)) / sizeof(int), N);
    std::memcpy(files, CMSG_DATA(c), count * sizeof(int));
  }
  return static_cast<size_t>(n) == size ||
         vq::platform::read_exact(fd, static_cast<char*>(data) + n, size - static_cast<size_t>(n));
}

// Reads a request: its head and attached files, then the run; false once the program is gone.
bool read_request(int fd, request_head& head, int (&files)[k_request_fds], std::string& run) {
  if (!receive_with_files(fd, &head, sizeof head, files)) return false;
  run.assign(head.run_size, '\0');
  return vq::platform::read_exact(fd, run.data(), run.size());
}

// The fork server's state: the kinds of file it readied itself for, with each target.
class fork_server {
 public:
  explicit fork_server(int fd) : fd_(fd) {}

  [[noreturn]] void serve() {
    for (;;) {
      request_head head;
      int files[k_request_fds];
      std::string run;
      if (!read_request(fd_, head, files, run)) ::_exit(0);
      vq::platform::unique_fd pidfd;
      const pid_t worker = start(head, files, run, pidfd);
      for (int f : files)
        if (f >= 0) ::close(f);
      const int32_t answer = worker;
      std::vector<int> attached;
      if (pidfd.valid()) attached.push_back(pidfd.get());
      if (!send_with_files(fd_, &answer, sizeof answer, attached)) ::_exit(0);
    }
  }

 private:
  // Converts a sample of each kind of the run's files it has not converted
  // to the run's target yet: what converting loads, every worker shares.
  void warm_up(std::string_view message) {
    worker_run run;
    if (message.size() < 8 || !decode_run(message.substr(8), run)) return;
    bool missing = false;
    for (const warm_up_sample s : warm_up_samples(run.files, run.word_entry != 0))
      missing = warmed_.insert({run.settings.target, s}).second || missing;
    if (missing) warm_up_batch_run(run.settings, run.files, run.word_entry != 0);
  }

  // A worker's process id, with a descriptor of it in `pidfd`: the program
  // signals and watches the worker through it alone, since its id may be
  // another process's once the worker ended and this process collected it.
  pid_t start(const request_head& head, const int (&files)[k_request_fds], const std::string& run,
              vq::platform::unique_fd& pidfd) {
    warm_up(run);
    if (std::all_of(std::begin(files), std::end(files), [](int f) { return f < 0; })) return 0;
    for (int f : files)
      if (f < 0) return -1;
    const std::vector<vq::platform::page_range> heap = vq::platform::busy_heap_regions(k_worker_heap_copy_bound);
    const pid_t server = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) {
      if (pid < 0) return -1;
      vq::platform::rejoin_heap_regions(heap);
      // A worker that already ended was collected, its id free again: not
      // started. One that cannot be held ends as its socket closes.
      pidfd = vq::platform::unique_fd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
      return pidfd.valid() ? pid : -1;
    }
    // A worker ends with the fork server, which ends with the program.
    ::signal(SIGCHLD, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != server) ::_exit(0);
    pin_batch_worker(head.core);
    ::close(fd_);
    file_claims claims(head.claim_slots, files[1]);
    office_math_exchange exchange(head.exchange_slots, head.exchange_room, files[2]);
    ::close(files[1]);
    ::close(files[2]);
    if (!claims.ready() || !exchange.ready()) ::_exit(5);
    vq::platform::copy_heap_regions(heap);
    serve_batch_worker(files[0], head.slot, claims, exchange);
  }

  int fd_;
  std::set<std::pair<int32_t, warm_up_sample>> warmed_;
};

}  // namespace

void pin_batch_worker(int core) {
  if (core < 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(core, &one);
  ::sched_setaffinity(0, sizeof one, &one);
}

void start_batch_fork_server() {
  server_link& l = link();
  if (ours(l)) return;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  const pid_t program = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return;
  }
  if (pid == 0) {
    // The program forked it from its main thread, which lives as long as the program.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != program) ::_exit(0);
    ::close(ends[0]);
    // Its workers are collected as they end: none stays a zombie.
    struct sigaction collect {};
    collect.sa_handler = collect_workers;
    collect.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    ::sigemptyset(&collect.sa_mask);
    ::sigaction(SIGCHLD, &collect, nullptr);
    fork_server(ends[1]).serve();
  }
  ::close(ends[1]);
  l.pid = pid;
  l.fd = ends[0];
  l.owner = program;
}

void leave_batch_fork_server() {
  server_link& l = link();
  if (l.fd >= 0 && l.owner != ::getpid()) ::close(l.fd);
  l.fd = -1;
}

pid_t batch_fork_server_pid() {
  server_link& l = link();
  const std::lock_guard<std::mutex> lock(l.asking);
  return ours(l) ? l.pid : -1;
}

namespace {

// Sends a request (with `files` attached, none when empty) and waits for its
// answer, with the file the answer brings in `attached`; -1 when the fork
// server is gone or did not answer within `limit`.
pid_t ask(server_link& l, const request_head& head, const std::vector<int>& files, std::string_view run,
          std::chrono::milliseconds limit, vq::platform::unique_fd& attached) {
  // The run (the names of its files) may outgrow the socket, and the fork
  // server then reads it only as it gets a core: the send is bounded as the
  // answer is. It readies itself for the run's files first: that is bounded
  // too, as a worker's silence is. A fork server given up is given up for
  // good, so one that is working (late on a busy machine) is waited for.
  const bool ok = send_with_files(l.fd, &head, sizeof head, files) && send_to_busy_peer(l.fd, l.pid, run, limit);
  const int ready = ok ? wait_for_busy_answer(l.fd, l.pid, limit) : 0;
  int32_t pid = -1;
  int brought[1];
  if (ready != 1 || !receive_with_files(l.fd, &pid, sizeof pid, brought)) {
    forget(l);
    return -1;
  }
  attached = vq::platform::unique_fd(brought[0]);
  return pid;
}

}  // namespace

bool ready_batch_fork_server(std::string_view run, std::chrono::milliseconds limit) {
  server_link& l = link();
  const std::lock_guard<std::mutex> lock(l.asking);
  if (!ours(l)) return false;
  request_head head;
  head.run_size = static_cast<uint32_t>(run.size());
  vq::platform::unique_fd none;
  return ask(l, head, {}, run, limit, none) == 0;
}

pid_t fork_batch_worker(const batch_fork_request& request, std::chrono::milliseconds limit,
                        vq::platform::unique_fd& pidfd) {
  server_link& l = link();
  const std::lock_guard<std::mutex> lock(l.asking);
  if (!ours(l) || !request.claims || !request.exchange) return -1;
  request_head head;
  head.slot = static_cast<uint32_t>(request.slot);
  head.core = request.core;
  head.claim_slots = request.claims->slots();
  head.exchange_slots = request.exchange->slots();
  head.exchange_room = request.exchange->room_size();
  head.run_size = static_cast<uint32_t>(request.run.size());
  const std::vector<int> files = {request.socket, request.claims->fd(), request.exchange->fd()};
  if (std::any_of(files.begin(), files.end(), [](int f) { return f < 0; })) return -1;
  vq::platform::unique_fd held;
  const pid_t pid = ask(l, head, files, request.run, limit, held);
  if (pid <= 0 || !held.valid()) return -1;  // a worker it could not hold ends as its socket closes
  pidfd = std::move(held);
  return pid;
}
