#include "platform/file_bytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/file_descriptor.h"

namespace vq::platform {

int open_regular_file_descriptor(const std::filesystem::path& path) {
  // Without O_NONBLOCK the open of a pipe waits for a writer that may never come.
  unique_fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return -1;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return fd.release();
}

std::optional<std::string> read_file_bytes(const std::filesystem::path& path,
                                           std::uintmax_t max_size) {
  unique_fd fd(open_regular_file_descriptor(path));
  if (fd.get() < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || std::uintmax_t(st.st_size) > max_size) return std::nullopt;
  std::string bytes(std::size_t(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;  // the file shrank under us, or a read error
    done += std::size_t(n);
  }
  return bytes;
}

namespace {

std::filesystem::path folder_of(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// Makes the temporary file and returns its descriptor (-1 on failure).
int create_temp_beside(const std::filesystem::path& target, std::filesystem::path& out) {
  // A name at the file system's limit still needs room for the marks around it.
  constexpr std::size_t k_name_limit = 255;
  constexpr std::size_t k_marks = std::char_traits<char>::length(".") + std::char_traits<char>::length(".XXXXXX.tmp");
  std::string base = target.filename().string();
  if (base.size() > k_name_limit - k_marks) base.resize(k_name_limit - k_marks);
  std::string name = (folder_of(target) / ("." + base)).string() + ".XXXXXX.tmp";
  const int fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
  if (fd >= 0) out = std::filesystem::path(name);
  return fd;
}

}  // namespace

std::filesystem::path make_temp_beside(const std::filesystem::path& target) {
  std::filesystem::path out;
  const int fd = create_temp_beside(target, out);
  if (fd < 0) return {};
  ::close(fd);
  return out;
}

bool is_temp_beside_name(std::string_view name) {
  // "." + a name of at least one byte + "." + six of mkstemp's letters + ".tmp"
  constexpr std::string_view suffix = ".tmp";
  constexpr std::size_t k_random = 6;
  if (name.size() < 1 + 1 + 1 + k_random + suffix.size() || name.front() != '.' || !name.ends_with(suffix)) {
    return false;
  }
  const std::size_t dot = name.size() - suffix.size() - k_random - 1;
  if (name[dot] != '.') return false;
  for (const char c : name.substr(dot + 1, k_random)) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

long part_file_process(std::string_view name) {
  // A name of at least one byte + ".part-" + the decimal number of the process.
  constexpr std::string_view mark = ".part-";
  const std::size_t at = name.rfind(mark);
  if (at == std::string_view::npos || at == 0) return -1;
  const std::string_view digits = name.substr(at + mark.size());
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return -1;
  long pid = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

namespace {

// Whether a file left in a folder is a save's temporary file that no living
// save still writes: ours, or the ".part-<process>" file of a save whose
// process is gone.
bool is_left_behind(std::string_view name) {
  if (is_temp_beside_name(name)) return true;
  const long pid = part_file_process(name);
  if (pid <= 0) return false;
  // Another user's process (EPERM) lives too.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::size_t remove_stale_temp_files(const std::filesystem::path& folder) {
  std::size_t removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path path = it->path();
    if (!is_left_behind(path.filename().string())) continue;
    // Links, folders and other users' files are never ours to take.
    unique_fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat held {};
    if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid()) {
      continue;
    }
    // A save that still runs holds its lock; a killed one left it with the process.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

bool write_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
  unique_fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0 || !write_all(fd.get(), bytes)) return false;
  if (::fsync(fd.get()) != 0) return false;
  return fd.close();
}

bool replace_file_atomically(const std::filesystem::path& target,
                             const std::function<bool(const std::filesystem::path&)>& fill, bool sweep_stale) {
  if (sweep_stale) remove_stale_temp_files(folder_of(target));
  std::filesystem::path temp;
  // Held (and locked) until the file is renamed or removed: a save in another window or
  // program never takes it for a stale one.
  const unique_fd lock(create_temp_beside(target, temp));
  if (lock.get() < 0) return false;
  ::flock(lock.get(), LOCK_EX | LOCK_NB);
  std::error_code ec;
  if (!fill(temp)) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  // mkstemp makes the file private: keep the target's permissions, or give those a new
  // file would get.
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    ::chmod(temp.c_str(), st.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0666 & ~mask);
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool replace_file_atomically(const std::filesystem::path& target, std::string_view bytes, bool sweep_stale) {
  return replace_file_atomically(
      target, [bytes](const std::filesystem::path& temp) { return write_file_bytes(temp, bytes); }, sweep_stale);
}

namespace {

// `look_first`: an existing target is replaced at once, as its name cannot be
// linked and the bytes would be written a second time.
bool write_whole(const std::filesystem::path& target, std::string_view bytes, bool sweep_stale, bool look_first) {
  auto replace = [&] { return replace_file_atomically(target, bytes, sweep_stale); };
  struct stat existing {};
  if (look_first && ::lstat(target.c_str(), &existing) == 0) return replace();
  // Opened once and written once: a file opened again with O_TRUNC would have
  // ext4 start writing it to disk when it is closed, one disk write per file.
  unique_fd fd(::open(folder_of(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (fd.get() < 0) {
    // Only a file system without unnamed files is worth the second road; a
    // folder that is missing or not ours fails there as well.
    return (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) && replace();
  }
  if (!write_all(fd.get(), bytes)) return false;
  // Naming the descriptor itself would need a privilege; its /proc name does not.
  const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd.close();
  // The target is there already (or /proc is not): it is replaced whole.
  return (errno == EEXIST || errno == ENOENT) && replace();
}

}  // namespace

bool write_file_whole(const std::filesystem::path& target, std::string_view bytes, bool sweep_stale) {
  return write_whole(target, bytes, sweep_stale, true);
}

bool write_absent_file_whole(const std::filesystem::path& target, std::string_view bytes, bool sweep_stale) {
  return write_whole(target, bytes, sweep_stale, false);
}

}  // namespace vq::platform
