#include "batch/convert/batch_workers.h"

#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "batch/convert/CBatchConverter.h"
#include "batch/convert/batch_worker_channel.h"
#include "core/services/run_state.h"
#include "import/word/omml_converter.h"
#include "platform/file_bytes.h"
#include "platform/notifier.h"

namespace fs = std::filesystem;

namespace {

bool is_word(const std::string& file, bool word_entry) {
  if (word_entry) return true;
  const std::string ext = CBatchConverter::SourceExtension(file);
  return ext == ".doc" || ext == ".docx";
}

// A worker's end of its socket. What it tells the run about a file goes out
// in one write with the file's result: a write per log line woke the run for
// each. A question sends what came before it, then waits for its answer; the
// files the run names meanwhile wait their turn.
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
  // The index of the next file to convert; false when the run has no more for it.
  bool next_file(uint32_t& index) {
    if (!named_.empty()) {
      index = named_.front();
      named_.pop_front();
      return true;
    }
    uint32_t word = 0;
    while (read_word(word)) {
      if (word < k_worker_answer_no) return index = word, true;
    }
    return false;
  }
  bool answer() {
    uint32_t word = 0;
    while (read_word(word)) {
      if (word == k_worker_answer_yes || word == k_worker_answer_no) return word == k_worker_answer_yes;
      named_.push_back(word);
    }
    return false;
  }

 private:
  bool read_word(uint32_t& word) {
    char bytes[sizeof word];
    size_t got = 0;
    while (got < sizeof bytes) {
      const ssize_t n = ::read(fd_, bytes + got, sizeof bytes - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      got += static_cast<size_t>(n);
    }
    std::memcpy(&word, bytes, sizeof word);
    return true;
  }

  int fd_;
  std::string outbox_;
  std::deque<uint32_t> named_;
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

// The first line of a question: which question it is, whatever it names after.
std::string_view question_kind(std::string_view text) { return text.substr(0, text.find('\n')); }

}  // namespace

// The run's side of the workers. A friend of the engine: a worker converts
// with its copy of the engine, and the run takes its counts back.
class batch_workers {
 public:
  batch_workers(CBatchConverter& engine, const std::vector<std::string>& files, bool word_entry, int32_t workers)
      : engine_(engine), files_(files), word_entry_(word_entry), workers_(workers), jobs_(files.size()) {}
  ~batch_workers() {
    for (worker& w : workers_running_) stop(w);
  }
  batch_workers(const batch_workers&) = delete;
  batch_workers& operator=(const batch_workers&) = delete;

  // Plans the run; false when its files must be converted one after another.
  bool plan() {
    const int32_t first = engine_.s_.counter;
    std::vector<std::string> names;
    for (size_t i = 0; i < files_.size(); ++i) {
      jobs_[i].counter = engine_.s_.counter;
      names.push_back(engine_.PlannedName(files_[i], word_entry_));
    }
    final_counter_ = engine_.s_.counter;
    engine_.s_.counter = first;
    return batch_files_independent(engine_.s_.output_folder, files_, names, word_entry_);
  }

  void run() {
    // Stale temporary files are swept before any worker writes beside them,
    // and no worker sweeps: a sweep never meets a file another worker is filling.
    const fs::path folder = fs::path(engine_.s_.output_folder + "x").parent_path();
    if (engine_.swept_folders_.insert(folder).second) vq::platform::remove_stale_temp_files(folder);
    // The first file converts here, before any worker starts: what it makes
    // ready once per process (the compiled stylesheet, the parser, the fonts)
    // every worker then starts with instead of making it again.
    jobs_[0].in_process = true;
    replay_head();
    if (std::any_of(files_.begin(), files_.end(), [&](const std::string& f) { return is_word(f, word_entry_); }))
      prepare_omml_conversion();
    next_ = 1;
    while (head_ < jobs_.size()) {
      hand_out();
      if (replay_head()) continue;
      wait_for_workers();
    }
    if (engine_.logging()) engine_.log_.flush();
    engine_.s_.counter = final_counter_;
  }

 private:
  struct job {
    int32_t counter = 0;      // the counter's value when the file starts
    bool in_process = false;  // no worker could take it: converted here in its turn
    bool ended = false;       // its result came, or its worker died
    std::vector<std::pair<worker_message, std::string>> messages;
    size_t replayed = 0;
    bool has_result = false;
    worker_result result;
  };
  static constexpr size_t k_files_held = 4;

  // A worker process converts one file after another, each when the run sends
  // its index; it is started once, so what it makes ready serves every file.
  struct worker {
    pid_t pid = -1;
    int fd = -1;  // the run's end of the worker's socket
    std::deque<size_t> files;  // the file it converts, then those named to it next; empty when idle
    worker_message_reader reader;
  };

  // Gives every worker its next file, starting workers up to the limit. While
  // many files remain, a worker also holds the files after its current one
  // (up to k_files_held), so it goes on without waiting for the run to take
  // its result; near the end each holds fewer and at last one, so that no file
  // waits behind another while a worker is idle.
  void hand_out() {
    while (static_cast<int32_t>(workers_running_.size()) < workers_ && next_ < jobs_.size()) {
      worker w;
      if (!start(w)) {
        jobs_[next_++].in_process = true;
        continue;
      }
      workers_running_.push_back(std::move(w));
      give(workers_running_.back(), next_++);
    }
    for (size_t depth = 1; depth <= k_files_held; ++depth) {
      for (worker& w : workers_running_) {
        const size_t left = jobs_.size() - next_;
        if (left == 0 || (depth > 1 && left < depth * workers_running_.size())) break;
        if (w.files.size() < depth) give(w, next_++);
      }
    }
  }

  void give(worker& w, size_t index) {
    if (!send_word(w, static_cast<uint32_t>(index))) {
      jobs_[index].in_process = true;  // a worker that cannot be reached: the file converts here
      return;
    }
    w.files.push_back(index);
  }

  static bool send_word(const worker& w, uint32_t word) {
    return ::send(w.fd, &word, sizeof word, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof word);
  }

  bool start(worker& w) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(ends[0]);
      ::close(ends[1]);
      return false;
    }
    if (pid == 0) {
      ::close(ends[0]);
      for (const worker& other : workers_running_) ::close(other.fd);
      work(ends[1]);
    }
    ::close(ends[1]);
    w.pid = pid;
    w.fd = ends[0];
    return true;
  }

  // In the worker: converts each file the run names and reports on it; never returns.
  [[noreturn]] void work(int fd) {
    worker_link link(fd);
    vq::platform::set_notifier(std::make_unique<worker_notifier>(link));
    CBatchConverter& e = engine_;
    e.log_sink_ = [&link](const std::string& text) { link.add(worker_message::log, text); };
    app_run_state& state = get_run_state();
    for (;;) {
      uint32_t index = 0;
      if (!link.next_file(index) || index >= jobs_.size()) ::_exit(0);
      if (batch_workers_test_hook()) batch_workers_test_hook()(index);
      e.s_.counter = jobs_[index].counter;
      e.total_ = e.converted_ = e.unreadable_ = e.replaced_ = 0;
      e.written_by_file_.clear();
      state.missing_fonts.clear();
      const bool ok = word_entry_ ? e.ConvertWordFile(files_[index]) : e.ConvertFile(files_[index]);
      for (const fs::path& p : e.written_by_file_) link.add(worker_message::written, p.string());
      worker_result r;
      r.ok = ok;
      r.total = e.total_;
      r.converted = e.converted_;
      r.unreadable = e.unreadable_;
      r.replaced = e.replaced_;
      r.counter = e.s_.counter;
      r.error = e.error_;
      r.alert_older_format = state.alert_older_format;
      r.alert_newer_format = state.alert_newer_format;
      r.missing_fonts = state.missing_fonts;
      link.add(worker_message::result, encode_result(r));
      if (!link.flush()) ::_exit(0);
    }
  }

  // Takes what the head file's worker has sent; true when the head moved on.
  bool replay_head() {
    job& j = jobs_[head_];
    if (j.in_process) {
      engine_.s_.counter = j.counter;
      if (word_entry_) engine_.ConvertWordFile(files_[head_]);
      else engine_.ConvertFile(files_[head_]);
      ++head_;
      return true;
    }
    for (; j.replayed < j.messages.size(); ++j.replayed) take(j.messages[j.replayed].first, j.messages[j.replayed].second);
    if (!j.ended) return false;
    finish(j);
    j.messages.clear();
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
        for (const worker& w : workers_running_)
          if (!w.files.empty() && w.files.front() == head_) send_word(w, yes ? k_worker_answer_yes : k_worker_answer_no);
        break;
      }
      case worker_message::written: engine_.written_.insert(fs::path(payload)); break;
      case worker_message::result: break;
    }
  }

  // The head file's worker is done with it: its counts join the run's.
  void finish(job& j) {
    const size_t index = static_cast<size_t>(&j - jobs_.data());
    if (!j.has_result) {
      // The worker died: its file is lost, logged as a convert error, and the run goes on.
      ++engine_.total_;
      engine_.error_ = 4;
      if (engine_.logging()) engine_.LogError();
      engine_.s_.counter = index + 1 < jobs_.size() ? jobs_[index + 1].counter : final_counter_;
      return;
    }
    const worker_result& r = j.result;
    engine_.total_ += r.total;
    engine_.converted_ += r.converted;
    engine_.unreadable_ += r.unreadable;
    engine_.replaced_ += r.replaced;
    engine_.error_ = r.error;
    engine_.s_.counter = r.counter;
    app_run_state& state = get_run_state();
    state.alert_older_format = state.alert_older_format && r.alert_older_format;
    state.alert_newer_format = state.alert_newer_format && r.alert_newer_format;
    if (!r.missing_fonts.empty()) state.add_missing_font(r.missing_fonts);
  }

  // Waits until a worker sends something or ends.
  void wait_for_workers() {
    if (engine_.logging()) engine_.log_.flush();
    std::vector<pollfd> fds;
    for (const worker& w : workers_running_) fds.push_back({w.fd, POLLIN, 0});
    if (fds.empty()) return;
    if (::poll(fds.data(), fds.size(), -1) < 0) return;  // EINTR: look again
    for (size_t k = fds.size(); k-- > 0;) {
      if (fds[k].revents == 0) continue;
      worker& w = workers_running_[k];
      char buffer[65536];
      const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        w.reader.append(buffer, static_cast<size_t>(n));
        sort_messages(w);
        continue;
      }
      // The worker died (or could not go on): the file it had ends without a
      // result, and those it had not started convert here in their turn.
      for (size_t at = 0; at < w.files.size(); ++at) {
        if (at == 0) jobs_[w.files[at]].ended = true;
        else jobs_[w.files[at]].in_process = true;
      }
      stop(w);
      workers_running_.erase(workers_running_.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }

  // A worker's messages belong to the file it converts; its result frees it for the next.
  void sort_messages(worker& w) {
    worker_message kind;
    std::string payload;
    while (!w.files.empty() && w.reader.next(kind, payload)) {
      job& j = jobs_[w.files.front()];
      if (kind == worker_message::result) {
        j.has_result = decode_result(payload, j.result);
        j.ended = true;
        w.files.pop_front();
      } else {
        j.messages.emplace_back(kind, std::move(payload));
      }
    }
  }

  void stop(worker& w) {
    if (w.fd >= 0) ::close(w.fd);  // the worker reads the end of its orders and leaves
    w.fd = -1;
    int status = 0;
    while (w.pid > 0 && ::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    w.pid = -1;
  }

  CBatchConverter& engine_;
  const std::vector<std::string>& files_;
  bool word_entry_;
  int32_t workers_;
  std::vector<job> jobs_;
  std::vector<worker> workers_running_;
  size_t head_ = 0;
  size_t next_ = 0;
  int32_t final_counter_ = 0;
  std::set<std::string> declined_;
};

std::function<void(size_t)>& batch_workers_test_hook() {
  static std::function<void(size_t)> hook;
  return hook;
}

int32_t batch_worker_count(size_t files) {
  // The cores this process may run on (a run pinned to some cores starts no more workers than those).
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const size_t cores = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                           ? static_cast<size_t>(std::max(1, CPU_COUNT(&allowed)))
                           : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<int32_t>(std::min(cores, files));
}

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

void convert_batch_files(CBatchConverter& engine, const std::vector<std::string>& files, bool word_entry,
                         int32_t workers) {
  if (workers <= 0) workers = batch_worker_count(files.size());
  if (files.size() > 1 && workers > 1) {
    batch_workers run(engine, files, word_entry, workers);
    if (run.plan()) return run.run();
  }
  for (const std::string& file : files) {
    if (word_entry) engine.ConvertWordFile(file);
    else engine.ConvertFile(file);
  }
}
