#include "app/core/document/recovery_backup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <string>
#include <system_error>

#include "app/core/context/app_context.h"
#include "app/core/context/app_frame.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/core/io/file_bytes.h"
#include "app/core/io/native_formats.h"
#include "core/native/native_document_io.h"
#include "core/services/user_data_folders.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t k_backup_interval = 15;  // seconds
constexpr int k_max_counter = 99;
constexpr std::size_t k_max_recovered = 100;  // backups offered at one start
constexpr const char* k_lock_suffix = ".lock";

fs::path lock_of(const fs::path& backup) { return fs::path(backup.string() + k_lock_suffix); }

// The second and counter of a backup named "<seconds>-<n>.vqf"; nothing for another name.
std::optional<std::pair<std::int64_t, std::int64_t>> backup_stamp(const fs::path& p) {
  const std::string stem = p.stem().string();
  const std::size_t dash = stem.find('-', 1);
  if (dash == std::string::npos) return std::nullopt;
  std::int64_t seconds = 0, n = 0;
  const char* end = stem.data() + stem.size();
  const auto a = std::from_chars(stem.data(), stem.data() + dash, seconds);
  const auto b = std::from_chars(stem.data() + dash + 1, end, n);
  if (a.ec != std::errc() || a.ptr != stem.data() + dash || b.ec != std::errc() || b.ptr != end) return std::nullopt;
  return std::pair{seconds, n};
}

// Oldest first: by the second the backup was named in, then by its counter (so
// "-2" comes before "-10"); other names after them, by name.
bool backup_order(const fs::path& a, const fs::path& b) {
  const auto sa = backup_stamp(a.filename()), sb = backup_stamp(b.filename());
  if (sa && sb && *sa != *sb) return *sa < *sb;
  if (sa.has_value() != sb.has_value()) return sa.has_value();
  return a < b;
}

bool path_exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Opens a lock file and takes its lock without waiting; -1 when another process (or
// another document) holds it or it cannot be opened.
int take_lock(const fs::path& lock, int extra_flags) {
  const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC | extra_flags, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

recovery_backup::~recovery_backup() { release_lock(); }

void recovery_backup::release_lock() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
}

bool recovery_backup::attach(ceqn_editor* editor) {
  remove();
  if (is_auto_recover_enabled() != 0) editor_ = editor;
  return true;
}

bool recovery_backup::remove() {
  if (editor_ == nullptr) return false;
  std::error_code ec;
  if (!path_.empty()) {
    fs::remove(path_, ec);
    fs::remove(lock_of(path_), ec);
  }
  release_lock();
  path_.clear();
  editor_ = nullptr;
  return true;
}

bool recovery_backup::write_if_due() {
  if (editor_ == nullptr) return false;
  if (editor_->autosave_pending == 0) return true;
  const std::int64_t now = current_seconds();
  // Compared on the low 32 bits, as the stored times are.
  if (std::uint32_t(now) - std::uint32_t(last_write_) < k_backup_interval) return true;
  last_write_ = now;
  editor_->autosave_pending = 0;
  const std::string text = write_native_document(*editor_);
  if (text.empty()) return false;
  if (path_.empty() && !choose_file_name()) return false;
  // Into a temporary file first: a crash while writing never leaves a torn backup.
  return replace_file_atomically(path_, text);
}

bool recovery_backup::choose_file_name() {
  const fs::path folder = get_auto_recovery_folder();
  if (folder.empty()) return false;
  const auto seconds = std::int32_t(std::uint32_t(current_seconds()));
  for (int n = 1; n <= k_max_counter; ++n) {
    const fs::path name = folder / (std::to_string(seconds) + "-" + std::to_string(n) + ".vqf");
    if (path_exists(name)) continue;
    // Claims the name: the lock file is made new, so two documents never share it.
    const int fd = take_lock(lock_of(name), O_CREAT | O_EXCL);
    if (fd < 0) continue;
    release_lock();
    lock_fd_ = fd;
    path_ = name;
    return true;
  }
  return false;
}

std::vector<fs::path> list_recoverable_backups() {
  std::vector<fs::path> found;
  const fs::path folder = get_auto_recovery_folder();
  if (folder.empty()) return found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".vqf" || !it->is_regular_file(ec)) continue;
    if (path_exists(lock_of(p))) {
      // Owned while its lock is held: by a running process, or a document of this one.
      const int fd = take_lock(lock_of(p), 0);
      if (fd < 0) continue;
      ::close(fd);
    }
    found.push_back(p);
  }
  std::sort(found.begin(), found.end(), backup_order);
  return found;
}

bool recover_backup(const fs::path& backup, CVelmorantDoc& doc) {
  const fs::path lock = lock_of(backup);
  int fd = -1;
  if (path_exists(lock)) {
    fd = take_lock(lock, 0);
    if (fd < 0) return false;  // live: its owner still runs
  }
  const auto text = read_file_bytes(backup, k_max_native_file);
  const bool loaded = text && doc.LoadFromNativeText(*text) != 0;
  if (loaded) {
    std::error_code ec;
    fs::remove(backup, ec);
    fs::remove(lock, ec);
  }
  if (fd >= 0) ::close(fd);
  return loaded;
}

int recover_auto_saved_files(bool discard) {
  int opened = 0;
  std::vector<fs::path> backups = list_recoverable_backups();
  // One start handles at most the first 100; the others wait for the next start.
  if (backups.size() > k_max_recovered) backups.resize(k_max_recovered);
  for (const fs::path& backup : backups) {
    std::error_code ec;
    bool empty = true;
    const bool parsed = native_file_is_empty(backup, empty);
    if (discard || (parsed && empty)) {
      fs::remove(backup, ec);
      fs::remove(lock_of(backup), ec);
      continue;
    }
    if (!parsed) continue;  // kept: nothing is lost by a file we cannot read
    app_frame* frame = core_main_frame();
    CVelmorantDoc* doc = frame != nullptr ? frame->open_new_document() : nullptr;
    if (doc == nullptr || !recover_backup(backup, *doc)) continue;
    ++opened;
    doc->SetTitle("Recovered Equation-" + std::to_string(opened));
    doc->modified = 1;
    doc->SetModifiedFlag(true);
  }
  return opened;
}
