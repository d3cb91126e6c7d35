#include "core/model/ceqn_settings_file.h"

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
  std::unique_ptr<ceqn_document_settings> settings;  // null: no file
};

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
      s.default_path == options.DefaultPathStyleSet && stamp_of(s.path) == s.stamp) {
    return s.settings.get();
  }
  s.known = false;
  s.settings.reset();
  try {
    std::string content;
    s.path = settings_path();
    s.stamp = stamp_of(s.path);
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

void forget_settings_file() {
  settings_file_state& s = state();
  s.known = false;
  s.settings.reset();
}
