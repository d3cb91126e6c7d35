#include "core/model/ceqn_settings_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "core/model/ceqn_settings_hook.h"
#include "core/native/ceqn_document_settings.h"
#include "core/services/import_export_options.h"
#include "core/services/user_data_folders.h"

namespace {

// Which version of the file is there: another editor may write it at any time.
struct file_stamp {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::uint64_t inode = 0;
  bool operator==(const file_stamp&) const = default;
};

file_stamp stamp_of(const std::filesystem::path& path) {
  struct ::stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          static_cast<std::uint64_t>(st.st_ino)};
}

// What the last look-up found, and what it depended on.
struct settings_file_state {
  bool known = false;
  ceqn_settings_reader reader = nullptr;
  std::int32_t use_default_path = 0;
  std::string default_path;
  std::filesystem::path path;
  file_stamp stamp;
  std::int64_t stamped_at_ms = 0;  // when the stamp was last taken (the settings file clock)
  std::unique_ptr<ceqn_document_settings> settings;  // null: no file
};

// Another editor's new defaults are looked for at most once a second: a batch
// run makes thousands of documents a second, and each looked at the file.
constexpr std::int64_t k_recheck_ms = 1000;

std::int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

settings_file_clock& clock_slot() {
  static settings_file_clock clock = nullptr;
  return clock;
}

std::int64_t now_ms() { return clock_slot() ? clock_slot()() : steady_ms(); }

settings_file_state& state() {
  static settings_file_state s;
  return s;
}

// Path of the settings file; the bare file name (current folder) when the
// style-set folder cannot be had.
std::filesystem::path settings_path() {
  const std::filesystem::path folder = get_style_sets_folder();
  if (folder.empty()) return std::filesystem::path(k_settings_file_name);
  return folder / k_settings_file_name;
}

// Whole file content; false when the file does not exist or cannot be read.
bool read_file(const std::filesystem::path& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

const ceqn_document_settings* settings_file_contents() {
  const ceqn_settings_reader reader = get_ceqn_settings_reader();
  if (!reader) return nullptr;
  settings_file_state& s = state();
  const import_export_options& options = get_import_export_options();
  if (s.known && s.reader == reader && s.use_default_path == options.UseDefaultPathStyleSet &&
      s.default_path == options.DefaultPathStyleSet) {
    const std::int64_t now = now_ms();
    if (now - s.stamped_at_ms < k_recheck_ms && now >= s.stamped_at_ms) return s.settings.get();
    if (stamp_of(s.path) == s.stamp) {
      s.stamped_at_ms = now;
      return s.settings.get();
    }
  }
  s.known = false;
  s.settings.reset();
  try {
    std::string content;
    s.path = settings_path();
    s.stamp = stamp_of(s.path);
    s.stamped_at_ms = now_ms();
    if (read_file(s.path, content)) {
      auto settings = std::make_unique<ceqn_document_settings>();
      reader(content, *settings);  // keeps what it read before an error
      s.settings = std::move(settings);
    }
    s.reader = reader;
    s.use_default_path = options.UseDefaultPathStyleSet;
    s.default_path = options.DefaultPathStyleSet;
    s.known = true;
  } catch (const std::bad_alloc&) {
    s.settings.reset();  // no memory for the content: built-in defaults, and a new try next time
  }
  return s.settings.get();
}

void set_settings_file_clock(settings_file_clock clock) { clock_slot() = clock; }

void forget_settings_file() {
  settings_file_state& s = state();
  s.known = false;
  s.settings.reset();
}
