/*
 * Keeps a profile in memory as read from one INI file, and writes a change straight back to that
 * file. Construction works out the path and loads it once; the getters then answer from memory. A
 * write goes through save_with, which takes a lock, reads the file afresh, sets the one value,
 * replaces the file and only then updates the memory copy. An empty path means there is no file:
 * reads give defaults and writes fail.
 */
#include "platform/ini_profile_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/file_descriptor.h"
#include "platform/number_format.h"
#include "platform/paths.h"

namespace vq::platform {
namespace {

// A profile is a few kilobytes; a file beyond this is not one of ours and is only kept.
constexpr std::uintmax_t k_max_profile_bytes = 16u << 20;

// Keeps one part to one folder level: a slash or ".." would lead elsewhere, and a NUL would cut
// the name short in system calls.
bool valid_part(std::string_view part) {
  return !part.empty() && part != "." && part != ".." &&
         part.find('/') == std::string_view::npos && part.find('\0') == std::string_view::npos;
}

// A missing file counts as an empty profile and may be created, while a failed read must stop a
// save, which would otherwise replace unread content.
enum class read_result { ok, missing, failed };

struct file_content {
  read_result result = read_result::missing;
  profile_data data;
  bool damaged = false;
};

file_content read_profile(const std::filesystem::path& file) {
  file_content content;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // Tested before ec, since a missing file may set ec as well and would then pass for a failure.
  if (status.type() == std::filesystem::file_type::not_found) return content;  // empty profile
  // A file we cannot even look at, or that is no file, must not be overwritten.
  if (ec || !std::filesystem::is_regular_file(status)) {
    content.result = read_result::failed;
    return content;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    content.result = read_result::failed;
    return content;
  }
  content.result = read_result::ok;
  // Beyond 16,777,216 bytes nothing is parsed. The result is ok but damaged, so a save starts from
  // an empty profile after backing the file up.
  if (size > k_max_profile_bytes) {
    content.damaged = true;
    return content;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    content.result = read_result::failed;
    return content;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    content.result = read_result::failed;
    return content;
  }
  std::size_t bad = 0;
  content.data = profile_data::from_ini(text, &bad);
  content.damaged = bad > 0;
  return content;
}

// Writes text to a new file beside target and renames it over target, so that readers
// see the old or the new profile, never a part of one.
bool replace_atomically(const std::filesystem::path& target, const std::string& text) {
  // mkstemp writes the name it chose into this string, so rename and unlink below use the real
  // one. Being in the target's folder keeps the rename within one file system.
  std::string temp = target.string() + ".XXXXXX";
  unique_fd fd(::mkstemp(temp.data()));
  if (!fd.valid()) return false;
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool written = write_all(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close();
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

ini_profile_store::ini_profile_store(std::string_view key_path, std::string_view app_name)
    : file_(file_for(key_path, app_name)) {
  load();
}

ini_profile_store::ini_profile_store(from_file, std::filesystem::path file) : file_(std::move(file)) { load(); }

std::unique_ptr<ini_profile_store> ini_profile_store::of_file(std::filesystem::path file) {
  return std::unique_ptr<ini_profile_store>(new ini_profile_store(from_file{}, std::move(file)));
}

// With key path "A\B" and application "C" the result is base/A/B/C.ini. A leading, trailing or
// doubled backslash makes an empty part, which gives the empty path.
std::filesystem::path ini_profile_store::file_for(std::string_view key_path,
                                                  std::string_view app_name) {
  const std::filesystem::path base = config_dir();
  if (base.empty() || !valid_part(app_name)) return {};
  std::filesystem::path folder = base;
  while (true) {
    const std::size_t sep = key_path.find('\\');
    const std::string_view part = key_path.substr(0, sep);
    if (!valid_part(part)) return {};
    folder /= std::string(part);
    if (sep == std::string_view::npos) break;
    key_path.remove_prefix(sep + 1);
  }
  return folder / (std::string(app_name) + ".ini");
}

// A failed read is not reported here: the data stays empty and the getters return their defaults.
void ini_profile_store::load() {
  if (file_.empty()) return;
  file_content content = read_profile(file_);
  data_ = std::move(content.data);
  damaged_ = content.damaged;
}

// Another instance's changes show up here only after this store's next successful write.
std::int32_t ini_profile_store::get_int(std::string_view section, std::string_view key,
                                        std::int32_t def) const {
  return profile_int_from_text(data_.get(section, key), def);
}

std::string ini_profile_store::get_string(std::string_view section, std::string_view key,
                                          std::string_view def) const {
  return data_.get(section, key).value_or(std::string(def));
}

bool ini_profile_store::write_int(std::string_view section, std::string_view key,
                                  std::int32_t value) {
  return save_with(section, key, format_int(value));
}

bool ini_profile_store::write_string(std::string_view section, std::string_view key,
                                     std::string_view value) {
  return save_with(section, key, value);
}

bool ini_profile_store::save_with(std::string_view section, std::string_view key,
                                  std::string_view value) {
  // Counted before anything can fail, so a failed write counts too.
  count_profile_write();
  if (file_.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) return false;

  // Another instance may write at the same time: one writer at a time, each starting
  // from what is on disk now.
  const std::string lock_name = file_.string() + ".lock";
  // The lock is on a file of its own because the rename puts a new file in the profile's place,
  // and a lock on the old one would no longer keep out writers that open the new one.
  unique_fd lock(::open(lock_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock.valid()) return false;
  // A signal may interrupt the wait, which is then simply resumed.
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }

  file_content content = read_profile(file_);
  if (content.result == read_result::failed) return false;
  if (content.damaged) {
    // Keep the damaged original before replacing it (only the first one is kept).
    const std::filesystem::path backup = file_.string() + ".damaged";
    if (!std::filesystem::exists(backup, ec)) {
      // Copied, not moved, so the profile stays in place if a later step fails.
      std::filesystem::copy_file(file_, backup, ec);
      if (ec) return false;
    }
  }
  content.data.set(section, key, value);
  if (!replace_atomically(file_, content.data.to_ini())) return false;
  // Reached only once the file is replaced, so a failed save leaves the values in memory as they
  // were.
  data_ = std::move(content.data);
  damaged_ = false;
  return true;
}

}  // namespace vq::platform
