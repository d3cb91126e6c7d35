#pragma once
// One running instance per channel: the first start of a mode takes a lock file
// and listens on a Unix-domain socket beside it (both under $XDG_RUNTIME_DIR,
// else the temporary folder); a later start finds the lock taken, hands its
// message to the running instance and waits until that instance has acted on it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

class single_instance_channel {
 public:
  // Runs a task on the UI thread and returns once it has run (or gave up).
  using ui_runner = std::function<bool(std::function<void()>)>;
  using handler = std::function<void(const std::string& message)>;
  // Queues a call for the UI thread (wxEvtHandler::CallAfter in the editor).
  using ui_poster = std::function<void(std::function<void()>)>;

  // A runner that queues each task with `post` and waits at most `timeout` for
  // it to run. A task that runs after the wait gave up still runs safely: the
  // wait's state is shared with the queued call, not left on a returned stack.
  static ui_runner waiting_runner(ui_poster post, std::chrono::milliseconds timeout);

  // The channel "VelmorantPro-<name>" in the runtime folder.
  explicit single_instance_channel(std::string name);
  ~single_instance_channel();
  single_instance_channel(const single_instance_channel&) = delete;
  single_instance_channel& operator=(const single_instance_channel&) = delete;

  // Takes the lock. True: this process is the first and now listens; each message
  // is handed to `h` through `run_on_ui`. False: another instance holds the lock.
  bool acquire(ui_runner run_on_ui, handler h);
  bool holds_lock() const { return lock_fd_ >= 0; }

  // Hands a message to the instance holding the lock and waits for its answer;
  // false when nobody answers within the time-out.
  bool send(std::string_view message, std::chrono::milliseconds timeout) const;

  static std::filesystem::path runtime_folder();
  std::filesystem::path lock_path() const;
  std::filesystem::path socket_path() const;

  // Longest message taken; a longer one is refused.
  static constexpr std::size_t k_max_message = 64 * 1024;

 private:
  void serve();
  void answer(int connection);

  std::string name_;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  int stop_pipe_[2] = {-1, -1};
  ui_runner run_on_ui_;
  handler handler_;
  std::thread thread_;
};
