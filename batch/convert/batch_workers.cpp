#include "batch/convert/batch_workers.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_fork_server.h"
#include "batch/convert/batch_warm_up.h"
#include "batch/convert/batch_worker_channel.h"
#include "batch/convert/batch_worker_choice.h"
#include "batch/convert/batch_worker_pool.h"
#include "batch/convert/batch_worker_process.h"
#include "batch/convert/busy_silence.h"
#include "core/services/run_state.h"
#include "import/word/office_math_exchange.h"
#include "import/word/omml_converter.h"
#include "import/word/word_import_log.h"
#include "platform/file_bytes.h"
#include "platform/core_load.h"
#include "platform/file_descriptor.h"
#include "platform/forked_heap.h"
#include "platform/notifier.h"

namespace fs = std::filesystem;

namespace {

bool is_word(const std::string& file, bool word_entry) {
  if (word_entry) return true;
  const std::string ext = CBatchConverter::SourceExtension(file);
  return ext == ".doc" || ext == ".docx";
}

// The shortest time between two looks of the run at what its workers sent.
// Each look wakes the run, which takes a turn on a core a worker converts on:
// a run of a thousand small files on eight workers, looking at each result as
// it came, was 5 % slower. What comes in the meantime waits in the sockets,
// and a worker never waits for the run but to have a question answered.
constexpr std::chrono::microseconds k_least_between_looks{250};

// How long a kept worker waits for another run before it ends: an editor
// that converted once does not hold a process per core for the rest of the day.
constexpr int k_worker_wait_limit_ms = 5 * 60 * 1000;

// How often a run that may yet start workers looks at its first worker's
// pace, when that worker sends nothing in between (a long file).
constexpr int k_pace_look_ms = 10;

// A start is never taken as quicker than this: it forks a process.
constexpr double k_least_start_ms = 1;

// Workers that got stuck before the run starts no more: what is left
// converts on those still running, or in this process.
constexpr int k_most_stuck_workers = 3;

// The text a file whose worker got stuck is reported with.
constexpr const char* k_stuck_worker_error = "Convert error: The conversion stopped responding and was ended.";

// A worker's end of its socket. What it tells the run about a file goes out
// in one write with the file's result: a write per log line woke the run for
// each. A question sends what came before it, then waits for its answer.
class worker_link {
 public:
  explicit worker_link(int fd) : fd_(fd) {}
  worker_link(const worker_link&) = delete;
  worker_link& operator=(const worker_link&) = delete;

  void add(worker_message kind, std::string_view payload) { append_worker_message(outbox_, kind, payload); }
  bool flush() {
    const bool ok = write_worker_bytes(fd_, outbox_);
    outbox_.clear();
    return ok;
  }
  bool answer() {
    uint32_t word = 0;
    while (read_word(word)) {
      if (word == k_worker_answer_yes || word == k_worker_answer_no) return word == k_worker_answer_yes;
    }
    return false;
  }
  // Waits for the run's next run; false when the run's end of the socket is
  // closed, or no run came for k_worker_wait_limit_ms.
  bool next_run(worker_run& run) {
    pollfd waiting{fd_, POLLIN, 0};
    if (::poll(&waiting, 1, k_worker_wait_limit_ms) <= 0) return false;
    uint32_t word = 0;
    while (read_word(word)) {
      if (word != k_worker_run) continue;  // an answer nobody waits for any more
      uint32_t size = 0;
      if (!read_word(size)) return false;
      std::string bytes(size, '\0');
      if (!vq::platform::read_exact(fd_, bytes.data(), bytes.size())) return false;
      run = worker_run();
      return decode_run(bytes, run);
    }
    return false;
  }

 private:
  bool read_word(uint32_t& word) { return vq::platform::read_exact(fd_, &word, sizeof word); }

  int fd_;
  std::string outbox_;
};

// In a worker: message boxes and the beep go to the run, which shows them in
// source order; a question waits for the answer the run gets from the user.
class worker_notifier final : public vq::platform::notifier {
 public:
  explicit worker_notifier(worker_link& link) : link_(link) {}
  void show_ok(std::string_view text, vq::platform::message_style style) override {
    link_.add(worker_message::box, styled(text, style));
  }
  bool ask_yes_no(std::string_view text, vq::platform::message_style style) override {
    link_.add(worker_message::question, styled(text, style));
    return link_.flush() && link_.answer();
  }
  void beep() override { link_.add(worker_message::beep, {}); }

 private:
  static std::string styled(std::string_view text, vq::platform::message_style style) {
    return static_cast<char>(style) + std::string(text);
  }
  worker_link& link_;
};

std::unordered_map<std::string, batch_worker_test_hook>& test_hooks();
std::unordered_map<std::string, batch_equation_test_hook>& equation_test_hooks();

template <typename hook>
hook find_hook(const std::unordered_map<std::string, hook>& hooks, const std::string& name) {
  if (name.empty()) return nullptr;
  const auto it = hooks.find(name);
  return it == hooks.end() ? nullptr : it->second;
}

// The first line of a question: which question it is, whatever it names after.
std::string_view question_kind(std::string_view text) { return text.substr(0, text.find('\n')); }

}  // namespace

// The run's side of the workers. A friend of the engine: a worker converts
// with an engine of its own made from what the run tells it, and the run
// takes its counts back.
class batch_workers {
 public:
  // `workers` is the most the run may have; with `chosen` the run starts as
  // many as pay for their start (batch_workers_wanted), else all of them.
  // `cores` are those this process may run on, read once for the run.
  batch_workers(CBatchConverter& engine, const std::vector<std::string>& files, bool word_entry, int32_t workers,
                bool chosen, std::vector<int> cores, batch_worker_pool& pool)
      : engine_(engine),
        files_(files),
        word_entry_(word_entry),
        workers_(std::min<int32_t>(workers, static_cast<int32_t>(pool.claims().slots()))),
        chosen_(chosen),
        cores_(std::move(cores)),
        jobs_(files.size()),
        pool_(pool),
        claims_(pool.claims()) {}
  ~batch_workers() {
    // The busy workers take no other file, and the others stop waiting for them.
    claims_.close(static_cast<uint32_t>(jobs_.size()));
    for (worker& w : workers_running_) stop(w);
  }
  batch_workers(const batch_workers&) = delete;
  batch_workers& operator=(const batch_workers&) = delete;

  // Plans the run: files that could touch each other's outputs go to one
  // worker, one after another. False when no worker can take them (no
  // shared memory for the claims): they convert in this process then.
  bool plan() {
    if (!claims_.ready() || workers_ < 1 || files_.size() >= k_worker_answer_no) return false;
    const int32_t first = engine_.s_.counter;
    std::vector<std::string> names;
    for (size_t i = 0; i < files_.size(); ++i) {
      jobs_[i].counter = engine_.s_.counter;
      names.push_back(engine_.PlannedName(files_[i], word_entry_));
    }
    final_counter_ = engine_.s_.counter;
    engine_.s_.counter = first;
    if (workers_ > 1 && !batch_files_independent(engine_.s_.output_folder, files_, names, word_entry_)) workers_ = 1;
    return true;
  }

  void run() {
    // Stale temporary files are swept before any worker writes beside them,
    // and no worker sweeps: a sweep never meets a file another worker is filling.
    const fs::path folder = fs::path(engine_.s_.output_folder + "x").parent_path();
    if (engine_.swept_folders_.insert(folder).second) vq::platform::remove_stale_temp_files(folder);
    pool_.ready_workers();  // lets workers of another state go
    pool_.exchange_.start_run();
    claims_.start_at(0);
    target_ = static_cast<size_t>(workers_);
    if (chosen_) {
      // The waiting workers, as many as the cores other programs left free
      // since the last run, or one new worker.
      load_at_start_ = vq::platform::read_core_times();
      run_began_ = clock::now();
      batch_run_pace pace;
      pace.files_left = jobs_.size();
      pace.waiting = pool_.idle_in_slots(static_cast<size_t>(workers_));
      // Not told: as many as the waiting workers.
      pace.free_cores = free_cores(pool_.load_after_run_, load_at_start_, cores_, 0);
      if (pace.free_cores == 0) pace.free_cores = cores_.size();
      target_ = std::min(target_, batch_workers_wanted(pace));
    }
    while (head_ < jobs_.size()) {
      if (replay_head()) continue;
      if (chosen_) reconsider();
      // Up to the target, while files are left: a worker that died is replaced.
      start_workers();
      if (workers_running_.empty()) {
        // No worker could start, or none is left and a file was taken by none
        // of them: the files not finished convert here.
        claims_.close(static_cast<uint32_t>(jobs_.size()));
        for (size_t i = head_; i < jobs_.size(); ++i) jobs_[i].in_process = !jobs_[i].ended;
        continue;
      }
      wait_for_workers();
    }
    // Every file is done: each worker finds none left and waits for the next
    // run, in the pool.
    claims_.close(static_cast<uint32_t>(jobs_.size()));
    while (!workers_running_.empty()) wait_for_workers();
    if (engine_.logging()) engine_.log_.flush();
    engine_.s_.counter = final_counter_;
    if (chosen_) pool_.load_after_run_ = vq::platform::read_core_times();
  }

 private:
  using clock = std::chrono::steady_clock;

  struct job {
    int32_t counter = 0;      // the counter's value when the file starts
    bool in_process = false;  // no worker could take it: converted here in its turn
    bool ended = false;       // its result came, or its worker died
    bool stuck = false;       // its worker stopped responding and was ended
    int32_t busy_ms = 0;      // how long it kept its worker
    std::vector<std::pair<worker_message, std::string>> messages;
    size_t replayed = 0;
    bool has_result = false;
    worker_result result;
  };

  // A worker process converts one file after another, each the next that no
  // other worker took; it is started once, so what it makes ready serves every file.
  struct worker {
    pid_t pid = -1;
    vq::platform::unique_fd pidfd;  // signalled and watched through this, never by its id
    int fd = -1;        // the run's end of the worker's socket
    size_t slot = 0;    // its place in the claims
    int core = -1;      // the core it was started on, if any
    size_t file = SIZE_MAX;  // the file its messages are about
    bool idle = false;  // it took every file it could: done with this run
    worker_message_reader reader;
    bool fresh = false;          // started by this run, not kept from an earlier one
    clock::time_point began{};   // when it was started, or given this run's files
    clock::time_point first_done{};  // when its first file of the run was done
    int32_t first_ms = 0;        // how long that file kept it
    uint32_t done = 0;           // files of the run it is done with
    bool asking = false;         // it waits for the answer to a question
    // Whether it owes the run a message (see owes_message), and since when it
    // gave no sign of progress (a message, or time on a core) while it did.
    bool watched = false;
    clock::time_point quiet_since{};
    clock::time_point heard{};  // its last message, or when it came to owe one
    uint64_t ticks = 0;         // its time on a core at quiet_since, once read
    bool ticks_known = false;   // read only once it was silent the limit through: a read per message cost the run
  };

  // Starts more workers when the files left pay for them (a chosen run):
  // judged on the pace of the run's first worker that has done a file (one
  // whose first file held it says nothing of a start), once the cores' load
  // over the run can be told. Workers held on a file count for none.
  void reconsider() {
    const size_t most = static_cast<size_t>(workers_);
    const uint32_t next = claims_.next();
    if (target_ >= most || next >= jobs_.size() || workers_running_.empty()) return;
    const auto paced = std::find_if(workers_running_.begin(), workers_running_.end(), [&](const worker& w) {
      return w.done > 0 && !w.idle && w.first_ms < pool_.held_file_bound().count();
    });
    if (paced == workers_running_.end()) return;
    const worker& first = *paced;
    const clock::time_point now = clock::now();
    // Counting the file it converts now as a whole: a pace too quick, if anything.
    const double file_ms = ms(now - first.first_done) / first.done;
    if (file_ms <= 0) return;
    batch_run_pace pace;
    pace.files_left = jobs_.size() - next;
    pace.running = workers_running_.size() - held_workers(now);
    pace.waiting = pool_.idle_in_slots(most);
    pace.file_ms = file_ms;
    if (first.fresh) pool_.start_ms_ = std::max(k_least_start_ms, ms(first.first_done - first.began) - file_ms);
    // A start never measured (the waiting workers came from runs given their
    // count) is not paid for on a guess.
    pace.start_ms = pool_.start_ms_;
    // The cores our workers kept busy since the run began, each from its start.
    const double since_start = ms(now - run_began_);
    double ours = 0;
    for (const worker& w : workers_running_) ours += since_start > 0 ? std::min(1.0, ms(now - w.began) / since_start) : 1;
    pace.free_cores = free_cores(load_at_start_, vq::platform::read_core_times(), cores_, ours, &idlest_);
    if (pace.free_cores == 0) return;  // not long enough to tell: looks again
    target_ = std::min(most, std::max(target_, batch_workers_wanted(pace)));
  }

  static double ms(clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

  // Where a new worker of `slot` runs: a run given its count puts each on a
  // core of its own; a chosen run puts its first on the core the system runs
  // the run on (which it found free, and the run mostly waits), and the others
  // on the cores other programs left idlest.
  int core_for(size_t slot) const {
    // A run given its count puts its slot-th worker on the slot-th core it may
  // use; none with only one.
  if (!chosen_) return cores_.size() <= 1 ? -1 : cores_[slot % cores_.size()];
    if (workers_running_.empty() || idlest_.empty()) {
      const int here = ::sched_getcpu();
      return std::find(cores_.begin(), cores_.end(), here) != cores_.end() ? here : -1;
    }
    for (int core : idlest_) {
      if (std::none_of(workers_running_.begin(), workers_running_.end(), [&](const worker& w) { return w.core == core; }))
        return core;
    }
    return -1;
  }

  // Before the run's first fork: this process (or the fork server that
  // forks the workers) converts a sample of each kind of the run's files, so
  // that every worker shares what converting loads (fonts, tables, parsers)
  // from its start instead of loading it again, and notes the heap each
  // worker copies at its start. A start is timed from after it: it is paid
  // once, not by each worker. A run that converts in this process, or only on
  // waiting workers, does neither.
  void ready_to_fork(const std::string& run_message) {
    if (ready_to_fork_) return;
    ready_to_fork_ = true;
    if (from_fork_server_ && ready_batch_fork_server(run_message, pool_.silence_limit())) return;
    from_fork_server_ = false;
    warm_up_batch_run(engine_.s_, files_, word_entry_);
    heap_ = vq::platform::busy_heap_regions(k_worker_heap_copy_bound);
  }

  void start_workers() {
    std::string run_message;
    // Workers held on one file past the bound stand for none: others start in their place.
    const size_t wanted = target_ + held_workers(clock::now());
    // Waiting workers first: they start nothing.
    for (const bool kept_only : {true, false}) {
      for (size_t slot = 0; slot < static_cast<size_t>(workers_) && workers_running_.size() < wanted &&
                            claims_.next() < jobs_.size();
           ++slot) {
        if (std::any_of(workers_running_.begin(), workers_running_.end(),
                        [&](const worker& w) { return w.slot == slot; }))
          continue;
        if (kept_only && pool_.idle_in_slot(slot) == 0) continue;
        worker w;
        w.slot = slot;
        claims_.clear(slot);
        // What the run has written so far is part of what a worker must know.
        if (run_message.empty()) run_message = encode_run(describe_run());
        batch_worker_pool::kept_worker kept = pool_.take(slot);
        w.pid = kept.pid;
        w.pidfd = std::move(kept.pidfd);
        w.fd = kept.fd;
        w.began = clock::now();
        if (w.pid > 0 && !send_run(w, run_message)) stop(w);  // it ended (or stopped) while it waited
        if (w.pid <= 0) {
          if (kept_only) continue;
          if (stuck_workers_ >= k_most_stuck_workers) break;
          ready_to_fork(run_message);
          w.core = core_for(slot);
          w.began = clock::now();
          if (!start(w, run_message)) break;
          w.fresh = true;
          if (!send_run(w, run_message)) {
            stop(w);
            continue;  // gone before it took a file: the next wait starts another
          }
        }
        workers_running_.push_back(std::move(w));
      }
    }
    // The run's writes while workers start split its huge pages of the heap
    // into pages that each take a fault at its next write to them.
    if (forked_here_) vq::platform::rejoin_heap_regions(heap_);
    forked_here_ = false;
  }

  worker_run describe_run() const {
    worker_run r;
    r.settings = engine_.s_;
    r.style_set_content = engine_.style_set_content_;
    r.style_set_error = engine_.style_set_error_;
    r.word_entry = word_entry_ ? 1 : 0;
    const app_run_state& state = get_run_state();
    r.alert_older_format = state.alert_older_format ? 1 : 0;
    r.alert_newer_format = state.alert_newer_format ? 1 : 0;
    r.files = files_;
    for (const job& j : jobs_) r.counters.push_back(j.counter);
    r.written.assign(engine_.written_.begin(), engine_.written_.end());
    for (const fs::path& p : engine_.swept_folders_) r.swept.push_back(p.string());
    r.process = describe_worker_process();
    r.profile_file = worker_profile_file();
    r.test_hook = batch_workers_test_choice().name;
    r.test_hook_argument = batch_workers_test_choice().argument;
    return r;
  }

  // The run's message outgrows the socket where the files are many: a worker
  // still starting on a busy machine reads it late, and is waited for.
  bool send_run(const worker& w, const std::string& run_message) const {
    return send_to_busy_peer(w.fd, w.pid, run_message, pool_.silence_limit());
  }

  static bool send_word(const worker& w, uint32_t word) {
    return vq::platform::send_all(w.fd, std::string_view(reinterpret_cast<const char*>(&word), sizeof word));
  }

  // Starts `w`'s process, from the fork server when there is one that
  // converts as this process does, else by forking this process.
  bool start(worker& w, const std::string& run_message) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    pid_t pid = -1;
    vq::platform::unique_fd pidfd;
    if (from_fork_server_) {
      pid = fork_batch_worker({ends[1], &claims_, &pool_.exchange(), w.slot, w.core, run_message}, pool_.silence_limit(),
                              pidfd);
      if (pid < 0) {
        // It is gone: the workers left start here, from this process readied for them.
        from_fork_server_ = false;
        ready_to_fork_ = false;
        ready_to_fork(run_message);
        // On a socket of its own: a worker it started and could not hold may
        // still read this one, until it sees the run's end close.
        ::close(ends[0]);
        ::close(ends[1]);
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
      }
    }
    if (pid < 0) pid = fork_here(w, ends, pidfd);
    if (pid < 0) {
      ::close(ends[0]);
      ::close(ends[1]);
      return false;
    }
    ::close(ends[1]);
    // Nothing the run sends waits longer on a worker that stopped reading.
    const auto limit = std::chrono::duration_cast<std::chrono::microseconds>(pool_.silence_limit()).count();
    const timeval bound{static_cast<time_t>(limit / 1000000), static_cast<suseconds_t>(limit % 1000000)};
    ::setsockopt(ends[0], SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    pool_.note_started();
    w.pid = pid;
    w.pidfd = std::move(pidfd);
    w.fd = ends[0];
    return true;
  }

  // Forks `w` from this process, held by `pidfd`; -1 when it cannot.
  pid_t fork_here(worker& w, const int (&ends)[2], vq::platform::unique_fd& pidfd) {
    const pid_t run_process = ::getpid();  // taken before the fork: the run may end before the worker looks
    const pid_t pid = ::fork();
    if (pid != 0) {
      if (pid < 0) return -1;
      forked_here_ = true;
      // Its id is its own until this process collects it.
      pidfd = vq::platform::unique_fd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
      if (pidfd.valid()) return pid;
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
      return -1;
    }
    // A worker ends with the run: one whose run died would wait for it for
    // ever. The signal comes when the thread that forked it ends, and a run
    // forks from the thread that keeps its pool, for the pool's life.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != run_process) ::_exit(0);  // the run ended before the line above
    pin_batch_worker(w.core);
    ::close(ends[0]);
    for (const worker& other : workers_running_) ::close(other.fd);
    pool_.close_in_child();
    leave_batch_fork_server();
    vq::platform::copy_heap_regions(heap_);
    serve(ends[1], w.slot, claims_, pool_.exchange_);
  }

 public:
  // In a worker: converts the files of each run it is told of, until the
  // run's end of its socket closes; never returns.
  [[noreturn]] static void serve(int fd, size_t slot, file_claims& claims, office_math_exchange& exchange) {
    worker_link link(fd);
    vq::platform::set_notifier(std::make_unique<worker_notifier>(link));
    // A Word document's equations are offered to the workers that have no
    // file left, so that the run does not wait for its largest documents on
    // one core each.
    const scoped_office_math_exchange offering({&exchange, slot});
    for (worker_run run; link.next_run(run);) {
      convert_files(link, slot, claims, run);
      convert_others_equations(exchange, slot);
      link.add(worker_message::idle, {});
      if (!link.flush()) break;
    }
    ::_exit(0);
  }

 private:
  // In a worker with no file left: converts the equations other workers
  // offer until no worker converts a file or offers any, asleep while there
  // is nothing to take.
  static void convert_others_equations(office_math_exchange& exchange, size_t slot) {
    exchange.convert_offers(slot, [](const office_math_offer_settings& settings, const std::string& omml,
                                     word_import_log& log, std::string& text) {
      return convert_omml_to_vqf(omml, office_math_import_settings(settings), log, text);
    });
  }

  // In a worker: converts the next file nobody took and reports on it, until none is left.
  static void convert_files(worker_link& link, size_t slot, file_claims& claims, const worker_run& run) {
    // The engine neither opens the log nor reads the style set: the run did both.
    batch_settings quiet = run.settings;
    quiet.log_on = 0;
    quiet.apply_style_set = 0;
    CBatchConverter e(quiet);
    e.s_ = run.settings;
    e.style_set_content_ = run.style_set_content;
    e.style_set_error_ = run.style_set_error;
    e.written_.insert(run.written.begin(), run.written.end());
    e.swept_folders_.insert(run.swept.begin(), run.swept.end());
    e.log_sink_ = [&link](const std::string& text) { link.add(worker_message::log, text); };
    adopt_worker_process(run.process, run.profile_file);
    app_run_state& state = get_run_state();
    state.alert_older_format = run.alert_older_format != 0;
    state.alert_newer_format = run.alert_newer_format != 0;
    const auto files = static_cast<uint32_t>(std::min(run.files.size(), run.counters.size()));
    // Busy from its first file to its last: the workers with no file left
    // wait for it, and are woken when it is done, not after each file.
    office_math_exchange& exchange = *office_math_exchange_here().exchange;
    exchange.set_busy(slot, true);
    const batch_worker_test_hook hook = find_hook(test_hooks(), run.test_hook);
    if (const batch_equation_test_hook equation_hook = find_hook(equation_test_hooks(), run.test_hook))
      e.before_equation_ = [equation_hook, &run](int32_t equation) { equation_hook(equation, run.test_hook_argument); };
    // Each output is told as it is written; a Word document's at once, for the
    // run's progress, the others' with their file's result.
    bool document = false;
    e.output_listener_ = [&](const fs::path& p) {
      link.add(worker_message::written, p.string());
      if (document) link.flush();
    };
    for (uint32_t index = 0; claims.take(slot, files, index);) {
      const clock::time_point taken = clock::now();
      if (hook) hook(index, run.test_hook_argument);
      link.add(worker_message::file, encode_index(index));
      e.s_.counter = run.counters[index];
      e.total_ = e.converted_ = e.unreadable_ = e.replaced_ = 0;
      e.past_limit_ = {};
      state.missing_fonts.clear();
      document = is_word(run.files[index], run.word_entry != 0);
      const bool ok = run.word_entry ? e.ConvertWordFile(run.files[index]) : e.ConvertFile(run.files[index]);
      worker_result r;
      r.ok = ok;
      r.total = e.total_;
      r.converted = e.converted_;
      r.unreadable = e.unreadable_;
      r.replaced = e.replaced_;
      r.past_limit = e.past_limit_;
      r.counter = e.s_.counter;
      r.error = e.error_;
      r.alert_older_format = state.alert_older_format;
      r.alert_newer_format = state.alert_newer_format;
      r.missing_fonts = state.missing_fonts;
      r.busy_ms = static_cast<int32_t>(std::min<double>(ms(clock::now() - taken), INT32_MAX));
      link.add(worker_message::result, encode_result(r));
      if (!link.flush()) {
        // The run let it go: the workers waiting for its files wait no more.
        exchange.set_busy(slot, false);
        ::_exit(0);
      }
    }
    exchange.set_busy(slot, false);
  }

  // Takes what the head file's worker has sent; true when the head moved on.
  bool replay_head() {
    job& j = jobs_[head_];
    if (j.in_process) {
      // No worker could start: the file converts here.
      engine_.s_.counter = j.counter;
      if (word_entry_) engine_.ConvertWordFile(files_[head_]);
      else engine_.ConvertFile(files_[head_]);
      engine_.file_finished();
      ++head_;
      return true;
    }
    for (; j.replayed < j.messages.size(); ++j.replayed) take(j.messages[j.replayed].first, j.messages[j.replayed].second);
    if (!j.ended) return false;
    finish(j);
    j.messages.clear();
    j.messages.shrink_to_fit();
    ++head_;
    return true;
  }

  void take(worker_message kind, const std::string& payload) {
    vq::platform::notifier& n = vq::platform::get_notifier();
    const auto style = [&] { return static_cast<vq::platform::message_style>(payload.empty() ? 0 : payload[0]); };
    const std::string_view text = payload.empty() ? std::string_view() : std::string_view(payload).substr(1);
    switch (kind) {
      case worker_message::log:
        if (engine_.logging()) engine_.log_ << payload;  // flushed before the run waits again
        break;
      case worker_message::box: n.show_ok(text, style()); break;
      case worker_message::beep: n.beep(); break;
      case worker_message::question: {
        // A question the user answered No in this run is not asked again: the
        // worker asked it with the run state it started with.
        const bool declined = declined_.contains(std::string(question_kind(text)));
        const bool yes = !declined && n.ask_yes_no(text, style());
        if (!yes) declined_.insert(std::string(question_kind(text)));
        for (worker& w : workers_running_) {
          if (w.file != head_) continue;
          send_word(w, yes ? k_worker_answer_yes : k_worker_answer_no);
          w.asking = false;
          w.watched = false;  // its silence counts from now
        }
        break;
      }
      case worker_message::written: engine_.written_.insert(payload); break;
      case worker_message::file:
      case worker_message::result:
      case worker_message::idle: break;
    }
  }

  // The head file's worker is done with it: its counts join the run's.
  void finish(job& j) {
    const size_t index = static_cast<size_t>(&j - jobs_.data());
    if (j.busy_ms >= pool_.slow_file_bound().count())
      engine_.note_slow_file(fs::path(files_[index]).filename().string());
    if (!j.has_result) {
      // The worker died, or got stuck and was ended: its file is lost, logged
      // as a convert error under its name (its own lines died with it), and
      // the run goes on.
      ++engine_.total_;
      engine_.error_ = j.stuck ? 7 : 4;
      if (j.stuck) engine_.custom_error_ = k_stuck_worker_error;
      if (engine_.logging()) {
        // A file's first lines name it: those of a worker that asked a question are in already.
        if (std::none_of(j.messages.begin(), j.messages.end(), [](const auto& m) { return m.first == worker_message::log; })) {
          engine_.log("\n");
          engine_.log_path(" Convert", files_[index]);
        }
        engine_.LogError();
      }
      engine_.s_.counter = index + 1 < jobs_.size() ? jobs_[index + 1].counter : final_counter_;
      return;
    }
    const worker_result& r = j.result;
    engine_.total_ += r.total;
    engine_.converted_ += r.converted;
    engine_.unreadable_ += r.unreadable;
    engine_.replaced_ += r.replaced;
    for (size_t i = 0; i < r.past_limit.size(); ++i) engine_.past_limit_[i] += r.past_limit[i];
    engine_.error_ = r.error;
    engine_.s_.counter = r.counter;
    app_run_state& state = get_run_state();
    state.alert_older_format = state.alert_older_format && r.alert_older_format;
    state.alert_newer_format = state.alert_newer_format && r.alert_newer_format;
    if (!r.missing_fonts.empty()) state.add_missing_font(r.missing_fonts);
  }

  // Waits until a worker sends something or ends; tells the engine's
  // progress listener once of what moved meanwhile.
  void wait_for_workers() {
    const batch_progress before = engine_.progress_;
    look_at_workers();
    const batch_progress& now = engine_.progress_;
    if (now.files_done != before.files_done || now.outputs != before.outputs) engine_.progress_moved();
  }

  void look_at_workers() {
    if (engine_.logging()) engine_.log_.flush();
    const auto since = std::chrono::steady_clock::now() - last_look_;
    if (since < k_least_between_looks) std::this_thread::sleep_for(k_least_between_looks - since);
    end_stuck_workers();  // and notes those that came to owe a message
    if (workers_running_.empty()) return;
    std::vector<pollfd> fds;
    for (const worker& w : workers_running_) fds.push_back({w.fd, POLLIN, 0});
    // A run that may yet start workers looks again while a long file takes long.
    const bool may_grow = chosen_ && target_ < static_cast<size_t>(workers_) && claims_.next() < jobs_.size();
    // And never waits longer than the next worker may stay silent, nor past
    // the moment a worker comes to be held on its file.
    const int wait_ms =
        std::min({may_grow ? k_pace_look_ms : INT32_MAX, ms_until_next_silence(), ms_until_next_held()});
    if (::poll(fds.data(), fds.size(), wait_ms) < 0) return;  // EINTR: look again
    last_look_ = std::chrono::steady_clock::now();
    for (size_t k = fds.size(); k-- > 0;) {
      if (fds[k].revents == 0) continue;
      worker& w = workers_running_[k];
      char buffer[65536];
      const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        w.watched = false;  // its silence counts from now
        w.reader.append(buffer, static_cast<size_t>(n));
        sort_messages(w);
        if (w.idle) {
          // Done with this run: it waits in the pool for the next.
          pool_.keep(w.pid, std::move(w.pidfd), w.fd, w.slot);
          workers_running_.erase(workers_running_.begin() + static_cast<std::ptrdiff_t>(k));
        }
        continue;
      }
      // The worker ended: when every file was taken, or when it died. A file
      // it took and did not finish ends without a result.
      const uint32_t last = claims_.taken(w.slot);
      if (last < jobs_.size() && !jobs_[last].ended) end_without_result(jobs_[last], w.slot);
      pool_.exchange_.worker_gone(w.slot);
      stop(w);
      workers_running_.erase(workers_running_.begin() + static_cast<std::ptrdiff_t>(k));
    }
    end_stuck_workers();
  }

  // The file a worker had when it died or was ended: done, with no result.
  void end_without_result(job& j, size_t slot) {
    j.ended = true;
    j.busy_ms = static_cast<int32_t>(std::min<double>(ms(clock::now() - claims_.taken_at(slot)), INT32_MAX));
    ++engine_.progress_.files_done;
  }

  // Running workers on one file of the run past the pool's bound.
  size_t held_workers(clock::time_point now) const {
    return static_cast<size_t>(std::count_if(workers_running_.begin(), workers_running_.end(), [&](const worker& w) {
      return holds_file(w) && now - claims_.taken_at(w.slot) >= pool_.held_file_bound();
    }));
  }

  // Milliseconds until the next worker comes to be held on its file, while
  // another could start in its place (at least 1); INT32_MAX when none can.
  int ms_until_next_held() const {
    if (workers_running_.size() >= static_cast<size_t>(workers_) || claims_.next() >= jobs_.size() ||
        stuck_workers_ >= k_most_stuck_workers)
      return INT32_MAX;
    const clock::time_point now = clock::now();
    clock::duration least = clock::duration::max();
    for (const worker& w : workers_running_) {
      const clock::duration left = claims_.taken_at(w.slot) + pool_.held_file_bound() - now;
      if (holds_file(w) && left > clock::duration::zero()) least = std::min(least, left);
    }
    if (least == clock::duration::max()) return INT32_MAX;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(least).count();
    return static_cast<int>(std::clamp<decltype(wait)>(wait, 1, INT32_MAX));
  }

  // Whether `w` owes the run a message soon: while it has a file of the run
  // to convert, or files are left to take, or no other worker converts a
  // file any more (it ends its run then). A worker with no file waits, silent,
  // for the others' equations, and one that asked a question for its answer.
  bool owes_message(const worker& w) const {
    if (w.asking) return false;
    if (holds_file(w) || claims_.next() < jobs_.size()) return true;
    return std::none_of(workers_running_.begin(), workers_running_.end(),
                        [&](const worker& other) { return &other != &w && holds_file(other); });
  }
  bool holds_file(const worker& w) const {
    const uint32_t taken = claims_.taken(w.slot);
    return taken < jobs_.size() && !jobs_[taken].ended;
  }

  // Milliseconds until the first watched worker's silence reaches the limit (at least 1).
  int ms_until_next_silence() const {
    const clock::time_point now = clock::now();
    clock::duration least = pool_.silence_limit();
    for (const worker& w : workers_running_)
      if (w.watched) least = std::min(least, w.quiet_since + pool_.silence_limit() - now);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(least).count();
    return static_cast<int>(std::clamp<decltype(wait)>(wait, 1, INT32_MAX));
  }

  // Ends the workers that owe a message and gave no sign of progress (a
  // message, or time on a core) for the pool's silence limit after one silent
  // that long, or ran without a message for many times that: stuck ones, which
  // would hold the run for ever. Each one's file fails.
  void end_stuck_workers() {
    const clock::time_point now = clock::now();
    const clock::duration limit = pool_.silence_limit();
    for (size_t k = workers_running_.size(); k-- > 0;) {
      worker& w = workers_running_[k];
      if (!owes_message(w)) {
        w.watched = false;
        continue;
      }
      if (!w.watched) {
        w.watched = true;
        w.quiet_since = w.heard = now;
        w.ticks_known = false;
        continue;
      }
      if (now - w.quiet_since < limit) continue;
      // One that ended is not stuck: its socket's end tells the run. Its id
      // may be another process's by now.
      if (batch_worker_pool::ended(w.pidfd)) continue;
      const uint64_t ticks = vq::platform::read_process_ticks(w.pid);
      if ((!w.ticks_known || ticks != w.ticks) && now - w.heard < limit * k_busy_silence_factor) {
        w.ticks = ticks;
        w.ticks_known = true;
        w.quiet_since = now;
        continue;
      }
      batch_worker_pool::kill_worker(w.pidfd);
      ++stuck_workers_;
      const uint32_t last = claims_.taken(w.slot);
      if (last < jobs_.size() && !jobs_[last].ended) {
        end_without_result(jobs_[last], w.slot);
        jobs_[last].stuck = true;
      }
      pool_.exchange_.worker_gone(w.slot);
      stop(w);
      workers_running_.erase(workers_running_.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }

  // A worker's messages belong to the file it last said it started; its result ends that file.
  void sort_messages(worker& w) {
    worker_message kind;
    std::string payload;
    while (w.reader.next(kind, payload)) {
      if (kind == worker_message::idle) {
        w.idle = true;
        continue;
      }
      if (kind == worker_message::question) w.asking = true;
      if (kind == worker_message::file) {
        uint32_t index = 0;
        w.file = decode_index(payload, index) && index < jobs_.size() ? index : SIZE_MAX;
        continue;
      }
      if (w.file >= jobs_.size()) continue;
      job& j = jobs_[w.file];
      if (kind == worker_message::result) {
        j.has_result = decode_result(payload, j.result);
        j.busy_ms = j.has_result ? j.result.busy_ms : 0;
        if (w.done++ == 0) {
          w.first_done = clock::now();
          w.first_ms = j.busy_ms;
        }
        j.ended = true;
        ++engine_.progress_.files_done;
        w.file = SIZE_MAX;
      } else {
        if (kind == worker_message::written) ++engine_.progress_.outputs;
        j.messages.emplace_back(kind, std::move(payload));
      }
    }
  }

  void stop(worker& w) const { pool_.end_worker(w.pid, w.pidfd, w.fd); }

  CBatchConverter& engine_;
  const std::vector<std::string>& files_;
  bool word_entry_;
  int32_t workers_;  // the most the run may have
  bool chosen_;
  size_t target_ = 0;  // the workers it has decided to have
  clock::time_point run_began_{};
  const std::vector<int> cores_;       // those this process may run on
  std::vector<int> idlest_;            // the same, idlest first since the run began
  vq::platform::core_times load_at_start_;
  std::vector<job> jobs_;
  batch_worker_pool& pool_;
  file_claims& claims_;
  std::vector<worker> workers_running_;
  size_t head_ = 0;
  int32_t final_counter_ = 0;
  std::set<std::string> declined_;
  std::chrono::steady_clock::time_point last_look_{};  // when the run last took what its workers sent
  bool ready_to_fork_ = false;
  bool forked_here_ = false;  // a worker was forked from this process since the heap was last rejoined
  bool from_fork_server_ = batch_fork_server_pid() > 0 && fork_server_stands_in();
  int stuck_workers_ = 0;  // workers the run ended as stuck
  std::vector<vq::platform::page_range> heap_;  // what each worker copies at its start
};

namespace {

std::unordered_map<std::string, batch_worker_test_hook>& test_hooks() {
  static std::unordered_map<std::string, batch_worker_test_hook> hooks;
  return hooks;
}

std::unordered_map<std::string, batch_equation_test_hook>& equation_test_hooks() {
  static std::unordered_map<std::string, batch_equation_test_hook> hooks;
  return hooks;
}

}  // namespace

bool register_batch_worker_test_hook(const std::string& name, batch_worker_test_hook hook) {
  test_hooks()[name] = hook;
  return true;
}

bool register_batch_equation_test_hook(const std::string& name, batch_equation_test_hook hook) {
  equation_test_hooks()[name] = hook;
  return true;
}

batch_worker_test_choice& batch_workers_test_choice() {
  static batch_worker_test_choice choice;
  return choice;
}

void serve_batch_worker(int fd, size_t slot, file_claims& claims, office_math_exchange& exchange) {
  batch_workers::serve(fd, slot, claims, exchange);
}

namespace {

int32_t worker_count(const std::vector<int>& cores, size_t files) {
  return static_cast<int32_t>(std::min(cores.size(), std::max<size_t>(1, files)));
}

}  // namespace

int32_t batch_worker_count(size_t files) { return worker_count(allowed_cores(), files); }

bool batch_files_independent(const std::string& output_folder, const std::vector<std::string>& files,
                             const std::vector<std::string>& names, bool word_entry) {
  // Each file's kind is taken once and the names go into hash tables, so that
  // planning a run takes time in proportion to its files.
  // Files of each output name, and Word documents of each name: a document's
  // outputs are also called its name + "_" + the equation's number.
  std::unordered_map<std::string_view, int32_t> named, word_named;
  std::vector<char> word(files.size(), 0);
  for (size_t i = 0; i < files.size(); ++i) {
    if (names[i].empty()) continue;  // a file that fails before it is named writes nothing
    if (++named[names[i]] > 1) return false;
    word[i] = is_word(files[i], word_entry) ? 1 : 0;
    if (word[i]) ++word_named[names[i]];
  }
  // Whether outputs of a file other than `self` could be called `name`.
  auto claimed_by_another = [&](std::string_view name, size_t self) {
    const std::string_view own = names[self];
    if (const auto it = named.find(name); it != named.end() && it->second - (own == name ? 1 : 0) > 0) return true;
    for (size_t at = name.find('_'); at != std::string_view::npos; at = name.find('_', at + 1)) {
      const std::string_view stem = name.substr(0, at);
      const auto it = word_named.find(stem);
      if (it != word_named.end() && it->second - (word[self] && own == stem ? 1 : 0) > 0) return true;
    }
    return false;
  };
  for (size_t i = 0; i < files.size(); ++i)
    if (!names[i].empty() && claimed_by_another(names[i], i)) return false;
  // A source among the outputs would be read before or after another file writes over it.
  std::error_code ec;
  const fs::path out = fs::weakly_canonical(fs::path(output_folder + "x").parent_path(), ec);
  std::unordered_map<std::string, bool> folder_is_output;  // the sources' folders, each looked up once
  for (size_t i = 0; i < files.size(); ++i) {
    const fs::path source(files[i]);
    const auto [it, added] = folder_is_output.try_emplace(source.parent_path().string(), false);
    if (added) it->second = fs::weakly_canonical(source.parent_path(), ec) == out;
    if (it->second && claimed_by_another(source.stem().string(), i)) return false;
  }
  return true;
}

void convert_batch_files(CBatchConverter& engine, const std::vector<std::string>& listed, bool word_entry,
                         int32_t workers, batch_worker_pool* pool) {
  // No listed file that another's output replaces in this run is converted.
  const std::vector<std::string> files = engine.sources_of_run(listed, word_entry);
  if (files.empty()) return;
  engine.begin_progress(static_cast<int32_t>(files.size()));
  const bool chosen = workers <= 0;
  std::vector<int> cores = allowed_cores();
  if (chosen) workers = worker_count(cores, files.size());
  {
    // Without a pool of the caller's, the run's workers end with it.
    std::optional<batch_worker_pool> own;
    if (!pool) pool = &own.emplace(static_cast<size_t>(workers));
    batch_workers run(engine, files, word_entry, workers, chosen, std::move(cores), *pool);
    if (run.plan()) return run.run();
  }
  for (const std::string& file : files) {
    if (word_entry) engine.ConvertWordFile(file);
    else engine.ConvertFile(file);
    engine.file_finished();
  }
}
