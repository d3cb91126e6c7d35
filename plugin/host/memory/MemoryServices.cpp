/*
 * Carries out the host's small services against the real system or against scripted data. File
 * calls pass an error code to the file system library and turn failures into false, -1 or an errno
 * value. Alerts are recorded under a mutex; choosers answer from queues the test fills and, like
 * the shell's records, have no lock. The shell either calls its hook or spawns a real child, which
 * its destructor ends and reaps.
 */
#include "plugin/host/memory/MemoryServices.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

// POSIX leaves this declaration to the program; Open builds the child's environment from it.
extern char** environ;

namespace fs = std::filesystem;

bool MemoryFileUtils::Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

bool MemoryFileUtils::IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool MemoryFileUtils::CreateFolder(const std::string& path) {
  std::error_code ec;
  if (path.empty()) return false;
  fs::create_directories(path, ec);
  // The outcome is judged by what is there afterwards, so a folder that already existed counts as
  // success.
  return fs::is_directory(path, ec);
}

std::int64_t MemoryFileUtils::FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return ec ? -1 : static_cast<std::int64_t>(size);
}

bool MemoryFileUtils::CopyFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  // With no copy options an existing target is an error, so it is kept and the answer is false.
  return fs::copy_file(from, to, fs::copy_options::none, ec) && !ec;
}

bool MemoryFileUtils::DeleteFile(const std::string& path) {
  std::error_code ec;
  // The check for a regular file matters because remove would also delete an empty folder.
  return fs::is_regular_file(path, ec) && fs::remove(path, ec);
}

std::int32_t MemoryFileUtils::RemoveFolder(const std::string& path) {
  std::error_code ec;
  // Answers are errno values, with 0 for success; a path that does not exist also gives ENOTDIR.
  if (!fs::is_directory(path, ec)) return ENOTDIR;
  if (!fs::is_empty(path, ec)) return ENOTEMPTY;
  fs::remove(path, ec);
  return ec ? ec.value() : 0;
}

std::vector<std::string> MemoryFileUtils::ListFolder(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error on opening or advancing ends the loop, and the names gathered so far are still
  // returned.
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  // The file system gives entries in no fixed order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool MemoryFileUtils::DocumentsFolder(std::string& out) {
  if (!documents_folder) return false;
  out = *documents_folder;
  return true;
}

void MemoryAlerts::InformationAlert(const PMString& text) {
  std::lock_guard lock(m_);
  // The text is translated while the lock is held, so show_ must not call back into this object:
  // the mutex is not recursive.
  alerts_.push_back({RecordedAlert::kind::information, show_(text)});
}

void MemoryAlerts::WarningAlert(const PMString& text) {
  std::lock_guard lock(m_);
  alerts_.push_back({RecordedAlert::kind::warning, show_(text)});
}

std::int32_t MemoryAlerts::ModalAlert(const PMString& text, const std::vector<PMString>&) {
  std::lock_guard lock(m_);
  alerts_.push_back({RecordedAlert::kind::modal, show_(text)});
  // Nobody presses a button here, so the answer is 0 whatever buttons were offered.
  return 0;
}

std::vector<RecordedAlert> MemoryAlerts::Take() {
  std::lock_guard lock(m_);
  // Copying and emptying happen under one lock, so no alert is lost or handed out twice.
  return std::exchange(alerts_, {});
}

std::vector<RecordedAlert> MemoryAlerts::Peek() {
  std::lock_guard lock(m_);
  return alerts_;
}

std::string MemoryStrings::Translate(const std::string& key) {
  const auto it = table_.find(key);
  // An unknown key comes back unchanged, so missing translations show up as their keys.
  return it == table_.end() ? key : it->second;
}

std::optional<std::string> MemoryChoosers::ChooseFile(const std::string&, const std::string&,
                                                      const std::string& title) {
  titles.push_back(title);
  // An empty queue acts as a cancelled chooser, just as a queued empty answer does; the title is
  // recorded in both cases.
  if (file_answers.empty()) return std::nullopt;
  auto answer = file_answers.front();
  file_answers.pop_front();
  return answer;
}

std::vector<std::string> MemoryChoosers::ChooseFolders(const std::string& title) {
  titles.push_back(title);
  if (folder_answers.empty()) return {};
  auto answer = folder_answers.front();
  folder_answers.pop_front();
  return answer;
}

MemoryShell::~MemoryShell() {
  for (const std::int64_t pid : children_) {
    int status = 0;
    // With WNOHANG, 0 means the child still runs; one that has ended is reaped by this very call.
    // A running child gets SIGTERM and is then waited for, so no zombie is left.
    if (waitpid(static_cast<pid_t>(pid), &status, WNOHANG) == 0) {
      kill(static_cast<pid_t>(pid), SIGTERM);
      waitpid(static_cast<pid_t>(pid), &status, 0);
    }
  }
}

std::int32_t MemoryShell::Open(const std::string& program, const std::string& parameters) {
  // Recorded before the hook is asked, so the list also holds calls that fail or start nothing.
  opened.emplace_back(program, parameters);
  if (hook) return hook(program, parameters);
  std::vector<std::string> args{program};
  // Words are split at white space alone; quotes do not group them.
  std::istringstream words(parameters);
  for (std::string w; words >> w;) args.push_back(w);
  std::vector<char*> argv;
  // These pointers lead into args, which must stay unchanged until the spawn; env and env_text are
  // tied in the same way.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    // Including the equals sign keeps an override of PATHS from hiding PATH. Overridden entries
    // are left out so that each such name has just the override's value.
    const bool overridden = std::any_of(environment_overrides.begin(), environment_overrides.end(),
                                        [&](const std::string& o) { return o.rfind(name + "=", 0) == 0; });
    if (!overridden) env_text.push_back(entry);
  }
  env_text.insert(env_text.end(), environment_overrides.begin(), environment_overrides.end());
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so the program must be given as a path.
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) return 2;
  children_.push_back(pid);
  return 42;
}

void MemoryWindows::Restore(WindowHandle w) {
  // Window 2 is the one that can be minimized; the counter rises for any window.
  if (w == 2) minimized = false;
  ++restored;
}

bool MemoryColors::Convert(IDataBase*, std::int32_t from_space, const double* in, std::int32_t to_space,
                           double* out) {
  if (from_space != 5 || to_space != 6 || in == nullptr || out == nullptr) return false;
  // Black is what the brightest component lacks, and the rest is scaled to what remains. RGB 0.5,
  // 0.25, 0 gives k 0.5 and rest 0.5, so C is 0, M is 0.5 and Y is 1.
  const double k = 1.0 - std::max({in[0], in[1], in[2]});
  const double rest = 1.0 - k;
  // Pure black leaves a rest of 0; the test avoids dividing by it and gives 0, 0, 0, 1.
  for (int i = 0; i < 3; ++i) out[i] = rest > 0 ? (rest - in[i]) / rest : 0.0;
  out[3] = k;
  return true;
}
